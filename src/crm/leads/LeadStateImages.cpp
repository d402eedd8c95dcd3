/*
 * Turns a lead's state into seven pictures with their hints, each aspect at a fixed place in the
 * array.
 */
#include "crm/leads/LeadStateImages.h"

#include "crm/leads/LeadsTexts.h"

namespace {

// By origin 1 to 8.
const int originImages[] = {23, 8, 11, 24, 25, 10, 26, 9};

// Lost is image 32 and won is 31, so the index cannot be computed from the category.
TLeadStateImage Proposal(int nCategory)
{
    switch (nCategory) {
    case 1:
    case 2: return {30, &LeadsTexts::HINT_PROPOSAL_SENT};
    case 3: return {32, &LeadsTexts::HINT_PROPOSAL_LOST};
    case 4: return {31, &LeadsTexts::HINT_PROPOSAL_WON};
    default: return {29, &LeadsTexts::HINT_NO_PROPOSAL};
    }
}

} // namespace

namespace LeadStateImages {

std::array<TLeadStateImage, 7> Of(const TLeadState &s)
{
    namespace T = LeadsTexts;
    // An origin outside 1 to 8 counts as 8, which keeps the table index within bounds: 0 gives
    // image 9.
    const int nOrigin = s.nOrigin >= 1 && s.nOrigin <= 8 ? s.nOrigin : 8;
    return {{
        {s.nPotential + 1, &T::HINT_AGE},
        {originImages[nOrigin - 1], &T::HINT_ORIGIN},
        {s.bViewed ? 14 : 15, s.bViewed ? &T::HINT_VIEWED : &T::HINT_NOT_VIEWED},
        {s.bContacted ? 16 : 17, s.bContacted ? &T::HINT_CONTACTED : &T::HINT_NOT_CONTACTED},
        {s.bIndicated ? 19 : 18, s.bIndicated ? &T::HINT_INDICATED : &T::HINT_NOT_INDICATED},
        Proposal(s.nProposalCategory),
        {s.bPinned ? 28 : 27, s.bPinned ? &T::HINT_PINNED : &T::HINT_NOT_PINNED},
    }};
}

} // namespace LeadStateImages
