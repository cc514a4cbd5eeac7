/*
 * Fits captions to their room, by shrinking one text style for a whole set or by dropping
 * characters from the end of a single caption.
 */
#include "grafwin/render/multivariate/captions.hpp"

namespace nuv::grafwin {

bool set_style_to_fit(TextLayer& text, TextStyle style, std::span<const std::string> captions, Size room) {
    const auto narrow_enough = [&](const std::string& caption) { return text.width(caption) <= room.width; };
    text.set_style(style);
    return text.shrink_until(
        [&] { return text.height() <= room.height && std::ranges::all_of(captions, narrow_enough); });
}

// The result is empty when not even one character fits.
std::string cut_to_width(const TextLayer& text, std::string caption, int width) {
    while (!caption.empty() && text.width(caption) > width)
        caption.pop_back();
    return caption;
}

} // namespace nuv::grafwin
