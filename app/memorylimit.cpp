#include "app/memorylimit.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#endif

namespace mervane::app {

void fitThreadsInAddressLimit() {
#if defined(Q_OS_LINUX)
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return;
    // Qt's helper threads (painting, fonts, D-Bus) need far less than the default.
    constexpr size_t HelperStack = 512 * 1024;
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) == 0) {
        if (::pthread_attr_setstacksize(&attributes, HelperStack) == 0)
            ::pthread_setattr_default_np(&attributes);
        ::pthread_attr_destroy(&attributes);
    }
    // Each thread's own malloc arena reserves 64 MB of addresses.
    ::mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace mervane::app
