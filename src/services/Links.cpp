#include "services/Links.h"

#include "engine/Device.h"
#include "services/support/MobileToast.h"

namespace cricket::links {

void open(const Link& link) {
    if (link.address.empty()) {
        MobileToast::Show(link.whenMissing, false);
    } else if (!device().openLink(link.address)) {
        MobileToast::Show("The page could not be opened.", false);
    }
}

}  // namespace cricket::links
