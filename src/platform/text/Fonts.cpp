/*
 * Opens the three font files in the order `Fonts::operator[]` relies on, as it indexes by the
 * `Font` value.
 */
#include "platform/text/Fonts.h"

#include "platform/files/FolderResources.h"

namespace cricket::platform {
namespace {

Typeface load(const char* file) {
    return Typeface(programFolder() + "/fonts/" + file);
}

}  // namespace

Fonts::Fonts() : typefaces_{load("BebasNeue-Bold.otf"), load("Inter-Medium.otf"), load("Inter-Bold.otf")} {}

}  // namespace cricket::platform
