#include "results/grilles/GrillePlacement.h"

#include "grilles/GrilleCatalogue.h"

namespace orx::results::grilles {

placement::GrilleRow grilleRow(const model::DesignState& state) {
    const orx::grilles::GrilleDimensions face =
        orx::grilles::grilleDimensions(state.grille.type, state.grille.size);
    placement::GrilleRow row;
    row.wallLength = state.spaceWidth;
    row.wallHeight = state.spaceHeight;
    row.X3 = state.grille.X3;
    row.X4 = state.grille.X4;
    row.db = state.grille.db;
    row.H = state.grille.H;
    row.nb = state.grille.nb;
    row.grilleLength = face.B;
    row.grilleHeight = face.Hg;
    return row;
}

} // namespace orx::results::grilles
