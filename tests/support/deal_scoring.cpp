#include "tests/support/deal_scoring.h"

#include "flow/flow_flags.h"
#include "scoring/rubber.h"
#include "scoring/score_pass.h"
#include "core/score_sheet.h"
#include "core/prefs.h"

namespace kestrix::testing {

namespace {

int SuitOfStrain(char strain)
{
    switch (strain) {
    case 's': return 1;
    case 'h': return 2;
    case 'c': return 3;
    case 'd': return 4;
    default: return 0;
    }
}

bool IsNS(char seat) { return seat == 'N' || seat == 'S'; }

} // namespace

int ReferenceUndertricks(int n, bool vul, int dbl)
{
    if (dbl == 1) return (vul ? 100 : 50) * n;
    const int doubled = vul ? 200 + 300 * (n - 1) : (n == 1 ? 100 : n == 2 ? 300 : 500 + 300 * (n - 3));
    return dbl == 4 ? 2 * doubled : doubled;
}

int ContractScore(int level, char strain, int dbl)
{
    int v = 0;
    if (strain == 'c' || strain == 'd')
        v = 20 * level;
    else if (strain == 't')
        v = 40 + 30 * (level - 1);
    else
        v = 30 * level;
    return v * dbl;
}

std::string ReferenceDealScore(char declarer, int level, char strain, int dbl, int tricks, bool vul)
{
    const bool ns = IsNS(declarer);
    const int need = level + 6;
    if (tricks < need)
        return std::string(ns ? "EW " : "NS ") + std::to_string(ReferenceUndertricks(need - tricks, vul, dbl));
    const int over = tricks - need;
    int points = ContractScore(level, strain, dbl);
    if (dbl == 1) points += over * (strain == 'c' || strain == 'd' ? 20 : 30);
    else points += over * (vul ? 200 : 100) * (dbl / 2) + 25 * dbl;  // overtricks, then the insult
    if (level == 6) points += vul ? 750 : 500;
    if (level == 7) points += vul ? 1500 : 1000;
    return std::string(ns ? "NS " : "EW ") + std::to_string(points);
}

void FreshRubber()
{
    ResetRubberScore();
    AboveLineNS = NewNSBonusList();
    AboveLineEW = NewEWBonusList();
}

void ScoreResult(const DealResult& r)
{
    // The per-deal state the scoring reads.
    ReplayBoardF = r.Replay;
    const char by = r.Dbl == 4 ? 'Z' : (r.Dbl == 2 ? 'D' : r.Declarer);
    Auction.Contract = TCallRec{static_cast<char>('0' + r.Level), r.Strain, by};
    Auction.LastBid = TCallRec{static_cast<char>('0' + r.Level), r.Strain, r.Declarer};
    DoubledContract = r.Dbl > 1 ? TCallRec{static_cast<char>('0' + r.Level), r.Strain, r.Declarer} : TCallRec{};
    Auction.DeclarerSeat = 0;
    Auction.DblFactor = r.Dbl;
    Auction.DblFlagNS = r.TakeoutLeftIn && !IsNS(r.Declarer);
    Auction.DblFlagEW = r.TakeoutLeftIn && IsNS(r.Declarer);
    CallFlags[3] = r.PenaltyDbl;
    DealState.TrumpSuit = SuitOfStrain(r.Strain);
    PlayCounts.TricksNS = IsNS(r.Declarer) ? r.Tricks : 13 - r.Tricks;
    ScoreLineDueF = false;
    HonoursScoredF = false;
    if (!Prefs.Chicago) {
        ScoreListCounts[0] = 0;
        ScoreListCounts[1] = 0;
    }

    // The end of the hand.
    if (r.Honours > 0) {
        i32 count = 0;
        EnterSideBonus(IsNS(r.Declarer) ? 1 : 2, r.Honours, count);
        HonoursScoredF = true;
    }
    ScoreSide = ScoringSideLetter() == 'N' ? 1 : 2;
    BidSeat = ScoreSide;
    TrickScore = ReplayBoardF ? 0 : ContractScore(r.Level, r.Strain, r.Dbl);
    ScoreChangedF = true;
    UpdateScoreSheet();
    if (!IsRubberOver() && (Prefs.Chicago || !RubberDoneF)) SetVulFromScore(false);
    ScoreChangedF = false;
    ReplayBoardF = false;
}

std::vector<int> AboveEntries(int side)
{
    std::vector<int> out;
    const TScoreNode* head = side == 1 ? AboveLineNS.get() : AboveLineEW.get();
    for (const TScoreNode* n = head->Next.get(); n; n = n->Next.get()) out.push_back(n->Points);
    return out;
}

std::vector<int> RowEntries(int row)
{
    std::vector<int> out;
    for (int k = 1; k <= 5; ++k)
        if (SlotPoints(row, k) != 0) out.push_back(SlotPoints(row, k));
    return out;
}

int SideTotal(int side)
{
    int total = AboveLineTotals[side == 1 ? 0 : 1];
    for (int g = 1; g <= 3; ++g) total += RowTotal((side == 1 ? 0 : 3) + g);
    return total;
}

} // namespace kestrix::testing
