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

private:
    bool m_switched = false;
    bool m_bound = false;
};
