#pragma once

namespace orx::placement {

// The rectangular grid of ceiling terminals a page places, in metres: the
// distances X1 and X2 from the left and right walls along the length and X3
// and X4 from the lower and upper walls across it, the centre distances dl
// and db, and the counts nl and nb.
struct CeilingGrid {
    double X1 = 0.0;
    double X2 = 0.0;
    double X3 = 0.0;
    double X4 = 0.0;
    double dl = 0.0;
    double db = 0.0;
    int nl = 0;
    int nb = 0;
};

// The grid of a page's design block, which names its values alike.
template <typename Block> CeilingGrid ceilingGridOf(const Block& block) {
    return {block.X1, block.X2, block.X3, block.X4, block.dl, block.db, block.nl, block.nb};
}

} // namespace orx::placement
