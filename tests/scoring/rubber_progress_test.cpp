// Games, vulnerability and the end of the rubber as they run across deals:
// each deal goes through the real deal flow (the deal start, the twelfth-
// trick mark, the end of the hand with its result windows), so the game
// flags are carried from one deal to the next exactly as in play.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "flow/auto_driver.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "flow/trick_loop.h"
#include "platform/headless/headless_platform.h"
#include "core/score_sheet.h"
#include "flow/game_loop.h"
#include "core/prefs.h"
#include "tests/support/deal_scoring.h"

using namespace kestrix;
using kestrix::testing::ContractScore;
using kestrix::testing::DealResult;
using kestrix::testing::SideTotal;

namespace {

// A headless platform that notes the sheet as each result window shows it,
// before a finished rubber's Continue clears the sheet.
class SheetWatch : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    int ShowChoice(const ChoiceDialog& dlg) override
    {
        if (dlg.Id == "HandResult" || dlg.Id == "RubberResult") {
            window = dlg.Id;
            ns = SideTotal(1);
            ew = SideTotal(2);
            std::ostringstream rows;
            for (int row = 1; row <= 6; ++row) {
                std::string entries;
                for (int k = 1; k <= 5; ++k)
                    if (SlotPoints(row, k) != 0) entries += (entries.empty() ? "" : ",") + std::to_string(SlotPoints(row, k));
                if (!entries.empty()) rows << (rows.tellp() > 0 ? " " : "") << row << ":" << entries;
            }
            sheetRows = rows.str();
        }
        return HeadlessPlatform::ShowChoice(dlg);
    }
    std::string window, sheetRows;
    int ns = 0, ew = 0;
};

SheetWatch& InstallWatch(std::uint64_t seed = 1)
{
    auto p = std::make_unique<SheetWatch>(seed);
    SheetWatch& w = *p;
    SetPlatform(std::move(p));
    return w;
}

bool IsNS(char seat) { return seat == 'N' || seat == 'S'; }

i32 SeatOf(char seat) { return seat == 'N' ? 1 : seat == 'E' ? 2 : seat == 'S' ? 3 : 4; }

// One deal through the flow with a chosen result in place of the auction
// and the play. The dealt hands are emptied so that no honours are held.
void PlayResult(SheetWatch& w, const DealResult& r)
{
    w.window.clear();
    QuitDealF = false;
    QuitAuctionF = false;
    StartGame();
    for (i32 seat = 1; seat <= 4; ++seat)
        for (i32 k = 1; k <= 13; ++k) DealtHands[seat][k] = TCardRec{};

    const char by = r.Dbl == 4 ? 'Z' : (r.Dbl == 2 ? 'D' : r.Declarer);
    Auction.Contract = TCallRec{static_cast<char>('0' + r.Level), r.Strain, by};
    Auction.LastBid = TCallRec{static_cast<char>('0' + r.Level), r.Strain, r.Declarer};
    DoubledContract = r.Dbl > 1 ? Auction.LastBid : TCallRec{};
    Auction.DeclarerSeat = SeatOf(r.Declarer);
    Auction.DblFactor = r.Dbl;
    CallFlags[3] = r.PenaltyDbl;
    DealState.TrumpSuit = r.Strain == 's' ? 1 : r.Strain == 'h' ? 2 : r.Strain == 'c' ? 3 : r.Strain == 'd' ? 4 : 0;
    SuitContract = DealState.TrumpSuit != 0;
    PlayCounts.TricksNS = IsNS(r.Declarer) ? r.Tricks : 13 - r.Tricks;
    PlayCounts.PlayedN = PlayCounts.PlayedE = PlayCounts.PlayedS = PlayCounts.PlayedW = 12;
    ASSERT_TRUE(TwelveTricksPlayed());
    EndOfHand();
}

// After a deal: the sheet's totals and rows as the result window showed
// them, the vulnerability the next deal will have, and which window ended
// the deal.
struct After {
    DealResult deal;
    int ns, ew;
    const char* rows;  // "row:entries" for each row that holds entries
    int vul;           // 1 North-South, 2 East-West, 3 both
    bool rubberOver = false;
};

struct Rubber {
    const char* name;
    std::vector<After> deals;
};

DealResult Made(char decl, int level, char strain, int over = 0)
{
    return {.Declarer = decl, .Level = level, .Strain = strain, .Tricks = 6 + level + over};
}

TEST(RubberProgress, GamesVulnerabilityAndTheRubberBonusDealByDeal)
{
    const std::vector<Rubber> rubbers = {
        {"2-0 in two games",
         {{Made('N', 4, 's'), 120, 0, "1:120", 1},
          {Made('S', 3, 't'), 920, 0, "1:120 2:100", 0, true}}},
        {"2-1, our part score wiped by their game",
         {{Made('N', 2, 'h'), 60, 0, "1:60", 0},
          {Made('E', 4, 's'), 60, 120, "1:60 4:120", 2},
          {Made('S', 2, 't'), 130, 120, "1:60 2:70 4:120", 2},
          {Made('N', 1, 't'), 170, 120, "1:60 2:70,40 4:120", 3},
          {Made('W', 3, 't'), 170, 720, "1:60 2:70,40 4:120 6:100", 0, true}}},
        {"ended by a part score that makes game",
         {{Made('S', 3, 't'), 100, 0, "1:100", 1},
          {Made('N', 2, 'h'), 160, 0, "1:100 2:60", 1},
          {Made('E', 1, 't'), 160, 40, "1:100 2:60 5:40", 1},
          {Made('N', 2, 'c'), 900, 40, "1:100 2:60,40 5:40", 0, true}}},
        {"a long rubber of part scores, a penalty on the way",
         {{Made('N', 1, 's'), 30, 0, "1:30", 0},
          {Made('E', 1, 'h'), 30, 30, "1:30 4:30", 0},
          {Made('S', 1, 'c'), 50, 30, "1:30,20 4:30", 0},
          {Made('W', 2, 'd'), 50, 70, "1:30,20 4:30,40", 0},
          {Made('N', 2, 'c'), 90, 70, "1:30,20,40 4:30,40", 0},
          {Made('E', 1, 't'), 90, 110, "1:30,20,40 4:30,40,40", 2},
          {Made('S', 1, 't'), 130, 110, "1:30,20,40 2:40 4:30,40,40", 2},
          {{.Declarer = 'W', .Level = 4, .Strain = 'h', .Tricks = 8}, 330, 110, "1:30,20,40 2:40 4:30,40,40", 2},
          {Made('N', 2, 'd'), 370, 110, "1:30,20,40 2:40,40 4:30,40,40", 2},
          {Made('E', 2, 's'), 370, 170, "1:30,20,40 2:40,40 4:30,40,40 5:60", 2},
          {Made('S', 1, 's', 1), 430, 170, "1:30,20,40 2:40,40,30 4:30,40,40 5:60", 3},
          {Made('E', 1, 'c'), 430, 190, "1:30,20,40 2:40,40,30 4:30,40,40 5:60 6:20", 3},
          {Made('N', 1, 'd'), 450, 190, "1:30,20,40 2:40,40,30 3:20 4:30,40,40 5:60 6:20", 3},
          {Made('W', 1, 'd'), 450, 210, "1:30,20,40 2:40,40,30 3:20 4:30,40,40 5:60 6:20,20", 3},
          {Made('S', 2, 't'), 520, 210, "1:30,20,40 2:40,40,30 3:20,70 4:30,40,40 5:60 6:20,20", 3},
          {Made('E', 3, 'c'), 520, 770, "1:30,20,40 2:40,40,30 3:20,70 4:30,40,40 5:60 6:20,20,60", 0, true}}},
    };

    for (const Rubber& rubber : rubbers) {
        SCOPED_TRACE(rubber.name);
        SheetWatch& w = InstallWatch();
        Prefs.Chicago = 0;
        ResetRunState();
        int n = 0;
        for (const After& a : rubber.deals) {
            SCOPED_TRACE(::testing::Message() << "deal " << ++n);
            PlayResult(w, a.deal);
            EXPECT_EQ(w.window, a.rubberOver ? "RubberResult" : "HandResult");
            EXPECT_EQ(w.ns, a.ns);
            EXPECT_EQ(w.ew, a.ew);
            EXPECT_EQ(w.sheetRows, a.rows);
            // The next deal's vulnerability (a new rubber starts with none).
            EXPECT_EQ(Auction.VulNS, (a.vul & 1) != 0);
            EXPECT_EQ(Auction.VulEW, (a.vul & 2) != 0);
        }
    }
}

// ---- Whole computer-played rubbers against a scorer written from the
// Laws' table, with its own games and vulnerability. ----

struct Reference {
    int below[3] = {0, 0, 0};  // the current game's trick scores, by side
    int games[3] = {0, 0, 0};

    bool Vul(int side) const { return games[side] > 0; }

    static int Honours(const DealRecord& rec, int declSide, int trump)
    {
        int best = 0;
        for (i32 seat = 1; seat <= 4; ++seat) {
            if (((seat == 1 || seat == 3) ? 1 : 2) != declSide) continue;
            int honours = 0, aces = 0;
            for (i32 k = 1; k <= 13; ++k) {
                const TCardRec& c = rec.Hands[seat][k];
                if (trump != 0 && c.Suit == trump && c.Rank >= 9) ++honours;
                if (c.Rank == 13) ++aces;
            }
            if (trump != 0 && honours == 5) best = std::max(best, 150);
            else if (trump != 0 && honours == 4) best = std::max(best, 100);
            if (trump == 0 && aces == 4) best = std::max(best, 150);
        }
        return best;
    }

    // Points of one deal to each side ([1] NS, [2] EW). `insult` is what
    // the declaring side may also get when a doubled contract makes; the
    // rubber bonus is included when this deal ends the rubber.
    void Score(const DealRecord& rec, int pts[3], int& insult, int& declSide, bool& rubberEnds)
    {
        pts[1] = pts[2] = 0;
        insult = 0;
        rubberEnds = false;
        const int level = rec.Contract.Level - '0';
        const char strain = rec.Contract.Strain;
        const int f = rec.Contract.By == 'Z' ? 4 : rec.Contract.By == 'D' ? 2 : 1;
        declSide = (rec.DeclarerSeat == 1 || rec.DeclarerSeat == 3) ? 1 : 2;
        const int other = 3 - declSide;
        const bool vul = Vul(declSide);
        const int trump = strain == 's' ? 1 : strain == 'h' ? 2 : strain == 'c' ? 3 : strain == 'd' ? 4 : 0;
        pts[declSide] += Honours(rec, declSide, trump);
        const int d = rec.DeclarerTricks - level - 6;
        if (d < 0) {
            pts[other] += kestrix::testing::ReferenceUndertricks(-d, vul, f);
            return;
        }
        const int trick = ContractScore(level, strain, f);
        pts[declSide] += trick;
        if (f == 1) pts[declSide] += (trump == 3 || trump == 4 ? 20 : 30) * d;
        else pts[declSide] += (vul ? 200 : 100) * (f / 2) * d;
        if (level == 6) pts[declSide] += vul ? 750 : 500;
        if (level == 7) pts[declSide] += vul ? 1500 : 1000;
        insult = f == 2 ? 50 : (f == 4 ? 100 : 0);
        below[declSide] += trick;
        if (below[declSide] >= 100) {
            below[1] = below[2] = 0;
            if (++games[declSide] == 2) {
                pts[declSide] += games[other] == 1 ? 500 : 700;
                rubberEnds = true;
                games[1] = games[2] = 0;
            }
        }
    }
};

// A benchmark-sized check, not a timed one: 10,000 deals of seeded rubbers.
TEST(RubberProgress, TenThousandDriverDealsScoreAsTheTable)
{
    SheetWatch& w = InstallWatch(1);
    AutoOptions opts;
    opts.Seed = 1;
    PrepareAutoRun(opts);
    Reference ref;
    int prevNS = 0, prevEW = 0, differences = 0, rubbers = 0, checked = 0;
    for (int board = 1; board <= 10000; ++board) {
        w.window.clear();
        const DealRecord rec = RunOneDeal(board);
        ASSERT_EQ(w.ultimatums, 0) << "board " << board;
        // The vulnerability the deal was played at.
        if (rec.VulNS != ref.Vul(1) || rec.VulEW != ref.Vul(2)) {
            ADD_FAILURE() << "board " << board << ": vulnerability " << rec.VulNS << rec.VulEW << ", table "
                          << ref.Vul(1) << ref.Vul(2);
            ++differences;
        }
        if (rec.PassedOut) continue;
        ASSERT_TRUE(rec.Completed) << "board " << board;
        int pts[3], insult = 0, declSide = 0;
        bool rubberEnds = false;
        ref.Score(rec, pts, insult, declSide, rubberEnds);
        const int gotNS = w.ns - prevNS, gotEW = w.ew - prevEW;
        const int gotDecl = declSide == 1 ? gotNS : gotEW, gotOther = declSide == 1 ? gotEW : gotNS;
        const bool declOk = gotDecl == pts[declSide] || (insult > 0 && gotDecl == pts[declSide] + insult);
        const bool windowOk = w.window == (rubberEnds ? "RubberResult" : "HandResult");
        if (!declOk || gotOther != pts[3 - declSide] || !windowOk) {
            ++differences;
            ADD_FAILURE() << "board " << board << " " << PbnContract(rec) << " by " << rec.DeclarerSeat << " taking "
                          << rec.DeclarerTricks << ": got NS " << gotNS << " EW " << gotEW << " (" << w.window
                          << "), table NS " << pts[1] << " EW " << pts[2] << (rubberEnds ? " ending the rubber" : "");
        }
        ++checked;
        if (rubberEnds) ++rubbers;
        prevNS = rubberEnds ? 0 : w.ns;
        prevEW = rubberEnds ? 0 : w.ew;
        if (differences > 10) break;
    }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(checked, 8000);
    EXPECT_GT(rubbers, 500);
}

} // namespace
