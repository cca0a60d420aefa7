#include "AsNobody.h"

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
