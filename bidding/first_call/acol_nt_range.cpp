#include "bidding/first_call/acol_nt_range.h"

#include "core/conventions.h"

namespace kestrix {

void SetAcolNTRange(bool vul)
{
    const bool ns = IsNorthSouth(BidSeat);
    if (!ns && !IsEastWest(BidSeat)) return;
    std::uint8_t& weak = ns ? ConvCards.T12_14 : ConvCards.EnemyT12_14;
    std::uint8_t& strong = ns ? ConvCards.T15_17 : ConvCards.EnemyT15_17;
    std::uint8_t& strongest = ns ? ConvCards.T16_18 : ConvCards.EnemyT16_18;
    const std::string& key = ns ? ConvCards.NTRangeKey : ConvCards.EnemyNTRangeKey;
    weak = !vul;
    strong = vul && key != "T16_18";
    strongest = vul && key == "T16_18";
}

} // namespace kestrix
