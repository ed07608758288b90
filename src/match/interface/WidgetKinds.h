#pragma once

// The screens' headers only refer to widgets, so whoever calls a screen is spared their definitions.
namespace cricket {

class Button;
class Image;
class Label;
class Panel;
class Widget;

}  // namespace cricket
