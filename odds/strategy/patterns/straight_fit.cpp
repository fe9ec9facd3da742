#include "odds/strategy/patterns/straight_fit.h"

namespace quillon::odds {

// Worked out while compiling, so that no other file's start-up can read it before it is filled.
constexpr std::array<std::uint16_t, 2u << kRankCount> kPackedFits = [] {
    std::array<std::uint16_t, 2u << kRankCount> table{};
    for (unsigned ranks = 0; ranks < (1u << kRankCount); ++ranks) {
        table[ranks] = pack_fit(counted_fit(ranks, kAllNaturals));
        table[(1u << kRankCount) | ranks] = pack_fit(counted_fit(ranks, kNoNaturalTwo));
    }
    return table;
}();

// Every fit the table packs comes back whole.
constexpr bool packs_whole(unsigned naturals) {
    for (unsigned ranks = 0; ranks < (1u << kRankCount); ++ranks) {
        const StraightFit a = counted_fit(ranks, naturals);
        const StraightFit b = unpack_fit(pack_fit(a));
        if (a.fits != b.fits || a.ways != b.ways || a.span != b.span || a.edge != b.edge) {
            return false;
        }
    }
    return true;
}
static_assert(packs_whole(kAllNaturals) && packs_whole(kNoNaturalTwo));

}  // namespace quillon::odds
