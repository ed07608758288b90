#pragma once

#include "content/kit/Kit.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace cricket::content {

/// Where the services' canvases lie among the kit's layers, from the bottom.
enum class ServiceLayer {
    Banner = static_cast<int>(kit::Layer::Popup) - 1,
    Rectangle = static_cast<int>(kit::Layer::System) - 1,
    OpeningCover,
    FullScreenAd,
    Dialog,
    NoInternet,
};

inline Widget& serviceCanvas(SceneObject& owner, ServiceLayer layer) {
    return owner.add<Canvas>(static_cast<int>(layer)).root();
}

/// A hidden holder that darkens the game and takes every press.
inline Widget& serviceScreen(SceneObject& owner, ServiceLayer layer, std::string name) {
    Widget& holder = kit::panel(serviceCanvas(owner, layer), {}, theme::flat(theme::kNight.withAlpha(0.75F)));
    holder.name = std::move(name);
    holder.blocksPointer = true;
    holder.hide();
    return holder;
}

}  // namespace cricket::content
