#pragma once

// Runs the code in its scope with the file rights of an unprivileged user, so that file modes
// bind even when the tests run as root: on POSIX the user "nobody". A test not run as root needs
// no switch: the modes already bind the owner of the files. Where there is no such switch,
// bound() says whether a file without read and write rights refuses the current user.
class AsNobody {
public:
    AsNobody();
    ~AsNobody();
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

    // Whether file permissions bind the code in this scope.
    bool bound() const { return m_bound; }

    // Makes the programs `process` starts run wholly as the user nobody, real and effective ids
    // and groups alike, as an ordinary user's programs do: a program whose real and effective
    // ids differ counts as privileged (LeakSanitizer, for one, cannot watch it). Call it outside
    // an AsNobody scope. A test not run as root needs no switch; false where it cannot be made.
    static bool startAsNobody(class QProcess& process);

private:
    bool m_switched = false;
    bool m_bound = false;
};
