#pragma once

#include "core/records/TextTriple.h"

#include <array>

// The seven state pictures a lead shows, in the list's entries and on the
// lead view's info strip: potential, origin, viewed, contacted, indication,
// proposal and pinned, as indexes of the 29 x 29 image list with their hints.
struct TLeadStateImage {
    int nIndex = -1;
    const TTextTriple *hint = nullptr;
};

struct TLeadState {
    // 0 to 6.
    int nPotential = 0;
    // 1 to 8.
    int nOrigin = 8;
    bool bViewed = false;
    bool bContacted = false;
    bool bIndicated = false;
    // 1 or 2 sent, 3 lost, 4 won, anything else no proposal.
    int nProposalCategory = 0;
    bool bPinned = false;
};

namespace LeadStateImages {

std::array<TLeadStateImage, 7> Of(const TLeadState &state);

} // namespace LeadStateImages
