#include "AsNobody.h"

#include <QProcess>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {
void restoreGroup() {
    if (setegid(0) != 0) std::abort();
}
}  // namespace

AsNobody::AsNobody() {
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

AsNobody::~AsNobody() {
    if (!m_switched) return;
    // A test process that cannot become root again must not go on with the wrong rights.
    if (seteuid(0) != 0) std::abort();
    restoreGroup();
}

bool AsNobody::startAsNobody(QProcess& process) {
    if (geteuid() != 0) return true;
    const passwd* user = getpwnam("nobody");
    if (!user) return false;
    // Looked up before the fork: the child may only make plain system calls.
    const uid_t uid = user->pw_uid;
    const gid_t gid = user->pw_gid;
    process.setChildProcessModifier([uid, gid] {
        // Root's groups go too, or a file open to group root would stay open to the child.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(127);
    });
    return true;
}
