#include "app/memorylimit.h"

#include <QtGlobal>

#include <cstdio>

#if defined(Q_OS_LINUX)
#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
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

namespace {

// What start-up reserves beyond what is mapped when main() begins (measured: with less than about
// 8 MB the display fails or aborts), with some room to spare.
constexpr size_t StartUpHeadroom = size_t(12) << 20;

#if defined(Q_OS_LINUX)
// Whether size more bytes of addresses can be had now.
bool roomFor(size_t size) {
    void* probe =
        ::mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED)
        return false;
    ::munmap(probe, size);
    return true;
}

// The limit in MB, 0 when there is none.
unsigned long long limitMb() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    return (unsigned long long)(limit.rlim_cur >> 20);
}
#endif

} // namespace

bool enoughAddressSpaceToStart() {
#if defined(Q_OS_LINUX)
    if (limitMb() == 0 || roomFor(StartUpHeadroom))
        return true;
    std::fprintf(stderr,
                 "mervane: trop peu de mémoire pour démarrer : l'espace d'adressage est limité à "
                 "%llu Mo (ulimit -v), et le programme avec ses bibliothèques en prend déjà "
                 "presque tout ; il lui faut au moins %zu Mo de plus.\n",
                 limitMb(), StartUpHeadroom >> 20);
    std::fflush(stderr);
    return false;
#else
    return true;
#endif
}

QString addressLimitReason() {
#if defined(Q_OS_LINUX)
    if (limitMb() == 0 || roomFor(size_t(4) << 20))
        return QString();
    return QStringLiteral("mémoire insuffisante : l'espace d'adressage est limité à %1 Mo "
                          "(ulimit -v)")
        .arg(limitMb());
#else
    return QString();
#endif
}

} // namespace mervane::app
