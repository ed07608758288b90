/*
 * Passes the message to the device's own toast, as a long or short one.
 */
#include "services/support/MobileToast.h"

#include "engine/Device.h"

namespace cricket::MobileToast {

void Show(std::string_view message, bool isLong) {
    device().showToast(message, isLong ? ToastLength::Long : ToastLength::Short);
}

}  // namespace cricket::MobileToast
