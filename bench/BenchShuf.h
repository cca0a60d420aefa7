#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

// GNU shuf drawing COUNT lines with repetition from a list, output to /dev/null, started
// directly: a shell in between would add its own start-up to shuf's time.
class Shuf {
public:
    Shuf(const QString& listPath, int count)
        : m_list(QFile::encodeName(listPath)), m_count(QByteArray::number(count)) {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawn_file_actions_addopen(&m_actions, 1, "/dev/null", O_WRONLY, 0);
    }
    ~Shuf() { posix_spawn_file_actions_destroy(&m_actions); }
    Shuf(const Shuf&) = delete;
    Shuf& operator=(const Shuf&) = delete;

    bool run() {
        char* argv[] = {const_cast<char*>("shuf"),
                        const_cast<char*>("-r"),
                        const_cast<char*>("-n"),
                        m_count.data(),
                        m_list.data(),
                        nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, "shuf", &m_actions, nullptr, argv, environ) != 0) return false;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    QByteArray m_list;
    QByteArray m_count;
    posix_spawn_file_actions_t m_actions;
};
