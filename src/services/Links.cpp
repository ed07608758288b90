/*
 * Opens a web page on the device, and shows the player a short message if the address is empty or
 * the opening fails.
 */
#include "services/Links.h"

#include "engine/Device.h"
#include "services/support/MobileToast.h"

namespace cricket::links {

void open(std::string_view address, std::string_view whenMissing) {
    if (address.empty()) {
        MobileToast::Show(whenMissing, false);
    } else if (!device().openLink(address)) {
        MobileToast::Show("The page could not be opened.", false);
    }
}

}  // namespace cricket::links
