#pragma once

#include "base/Record.h"

namespace tw {

enum class BlendMode { Opaque, Alpha, Premultiplied, Additive, Multiply };
TW_ENUM(BlendMode);

/// Which faces are dropped. A front face runs clockwise.
enum class CullMode { Back, Front, Off };
TW_ENUM(CullMode);

/// Queues order the draws of one camera: low first.
struct RenderQueue {
    static constexpr int kGeometry = 2000;
    /// The last queue that counts as opaque, and so is drawn front to back.
    static constexpr int kSky = 2500;
    static constexpr int kTransparent = 3000;
};

/// How a draw meets what is already in the target. A shader gives the defaults and a material may change them.
struct RenderState {
    int queue = RenderQueue::kGeometry;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
    /// On a rasteriser that runs on the processor, the draw goes to it as soon as it is made: its pixels are filled
    /// while the draws after it are still being shaded on this thread. The picture is the same.
    bool handOver = false;

    bool operator==(const RenderState&) const = default;
};

} // namespace tw
