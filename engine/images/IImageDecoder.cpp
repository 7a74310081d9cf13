/*
 * Supplies one shared PNG decoder as the default, built on first use.
 */
#include "engine/images/IImageDecoder.h"

#include "engine/images/PngImageDecoder.h"

namespace engine {

const IImageDecoder& IImageDecoder::Default() {
    static const PngImageDecoder png;
    return png;
}

}  // namespace engine
