/*
 * Looks through the machine's network interfaces for one that is running, isn't the loopback and
 * has an IPv4 or IPv6 address.
 */
#include "platform/desktop/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace cricket::platform {

bool hasNetworkLink() {
    ifaddrs* first = nullptr;
    // Not knowing is no reason to lock the player out.
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> links(first, freeifaddrs);
    for (const ifaddrs* link = links.get(); link; link = link->ifa_next) {
        // An interface may have no address at all, and then the pointer is null.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        const bool leadsOut = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
        if (leadsOut && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace cricket::platform
