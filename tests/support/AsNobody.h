#pragma once

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

// Runs the code in its scope with the file permissions of the user "nobody", so that file modes
// bind even when the tests run as root. A test not run as root needs no switch: the modes
// already bind the owner of the files.
class AsNobody {
public:
    AsNobody() {
        if (geteuid() != 0) {
            m_bound = true;
            return;
        }
        const passwd* user = getpwnam("nobody");
        if (!user || setegid(user->pw_gid) != 0) return;
        if (seteuid(user->pw_uid) != 0) {
            restoreGroup();
            return;
        }
        m_switched = true;
        m_bound = true;
    }
    ~AsNobody() {
        if (!m_switched) return;
        // A test process that cannot become root again must not go on with the wrong rights.
        if (seteuid(0) != 0) std::abort();
        restoreGroup();
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

    // Whether file permissions bind the code in this scope.
    bool bound() const { return m_bound; }

private:
    static void restoreGroup() {
        if (setegid(0) != 0) std::abort();
    }

    bool m_switched = false;
    bool m_bound = false;
};
