#include "platform/text/Fonts.h"

#include <filesystem>

namespace cricket::platform {
namespace {

Typeface load(const char* file) {
    return Typeface(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "fonts" / file);
}

}  // namespace

Fonts::Fonts() : typefaces_{load("BebasNeue-Bold.otf"), load("Inter-Medium.otf"), load("Inter-Bold.otf")} {}

}  // namespace cricket::platform
