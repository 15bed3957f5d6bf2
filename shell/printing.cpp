#include "shell/printing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/auction_record.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/deck.h"
#include "flow/end_of_hand.h"
#include "platform/platform.h"
#include "ui/table_layout.h"

namespace kestrix {

namespace {

constexpr Color kRed = 0x0000FF, kBlack = 0, kBlue = 0xFF0000;

// The card font's rank characters: "2".."9", "]" for the ten, J, Q, K, A.
std::string RankText(i32 rank)
{
    if (rank >= 1 && rank <= 8) return std::string(1, static_cast<char>('1' + rank));
    switch (rank) {
    case kTen: return "]";
    case kJack: return "J";
    case kQueen: return "Q";
    case kKing: return "K";
    case kAce: return "A";
    default: return "";
    }
}

char StrainChar(WideChar strain)
{
    switch (strain) {
    case 's': return 'z';
    case 'h': return 'X';
    case 'd': return '/';
    case 'c': return 'v';
    case 't': return 'N';
    default: return ' ';
    }
}

using HandRows = Arr<Arr<TCardRec, 1, 13>, 1, 4>;

// The suit lines of a hand, top to bottom.
const i32 kLineSuits[4] = {kSpades, kHearts, kDiamonds, kClubs};

// A suit line's suit sign; hearts and diamonds in red.
void SuitText(PrintStream& p, i32 suit)
{
    FontSpec f = p.Font();
    const bool red = suit == kHearts || suit == kDiamonds;
    if (red) {
        FontSpec r = f;
        r.Colour = kRed;
        p.SetFont(r);
    }
    p.Write(suit == kSpades ? "z " : suit == kHearts ? "X" : suit == kDiamonds ? "/ " : "v ");
    if (red) p.SetFont(f);
}

// The ranks of a seat's cards of a suit in the hand's order.
void SuitRanks(PrintStream& p, const HandRows& hands, i32 seat, i32 suit)
{
    for (i32 k = 1; k <= 13; ++k) {
        const TCardRec& c = hands[seat][k];
        if (c.Suit == suit) p.Write(RankText(c.Rank));
    }
}

void SingleHandLines(PrintStream& p, const HandRows& hands, i32 seat)
{
    for (i32 suit : kLineSuits) {
        for (int t = 0; t < 4; ++t) p.Tab();
        SuitText(p, suit);
        SuitRanks(p, hands, seat, suit);
        p.Tab();
        p.NewLine();
    }
}

// The hands' lines are written in the card font at this size; East's part
// of a line, the auction's header and its calls stand on the tab stops of
// this font.
FontSpec HandFont() { return MakeFont("QeltorF", 18, true, kBlack); }

// East's part of a line starts at the sixth tab stop, under the end of
// North's. (Counting tab advances after West's cards by their kinds, as
// if every card font had the same widths, put East's part a stop too early
// or too late on some lines.)
constexpr int kEastStop = 6;

void WestEastLines(PrintStream& p, const HandRows& hands)
{
    for (int line = 1; line <= 4; ++line) {
        const i32 suit = kLineSuits[line - 1];
        p.Tab();
        p.Tab();
        SuitText(p, suit);
        SuitRanks(p, hands, kWest, suit);
        p.PieceEnd();
        p.Column(kEastStop, HandFont());
        SuitText(p, suit);
        SuitRanks(p, hands, kEast, suit);
        p.Tab();
        p.NewLine();
    }
}

void CallPrintText(PrintStream& p, const RecordedCall& call)
{
    FontSpec f = p.Font();
    auto write = [&](const std::string& text, Color colour) {
        FontSpec c = f;
        c.Colour = colour;
        p.SetFont(c);
        p.Write(text);
        p.SetFont(f);
    };
    if (call.Level == 'P') write("P", kBlack);
    else if (call.Level == 'D') write("D", kRed);
    else if (call.Level == 'R') write("RD", kRed);
    else if (call.Level >= '1' && call.Level <= '7')
        write(std::string(1, static_cast<char>(call.Level)) + StrainChar(call.Strain),
              (call.Strain == 'h' || call.Strain == 'd') ? kRed : kBlack);
}

void Send(const PrintJob& job)
{
    Plat().SetCursorShape(CursorShape::Wait);
    Plat().Print(job);
    Plat().SetCursorShape(CursorShape::Arrow);
}

} // namespace

PrintJob HandPrintJob(bool current)
{
    const HandRows& hands = current ? DealtHands : BoardHands;
    const i32 dealer = current ? Auction.Dealer : BoardDealer;
    const bool vulNS = current ? Auction.VulNS : BoardVulNS;
    const bool vulEW = current ? Auction.VulEW : BoardVulEW;
    const CallList& calls = current ? AuctionCalls : PrevAuctionCalls;

    PrintStream p(current ? "Kestrix Current Hand" : "Kestrix Previous Board");
    p.SetFont(MakeFont("QeltorF", 10, true, kBlack));
    for (int i = 0; i < 5; ++i) {
        p.Write(" ");
        p.NewLine();
    }
    p.SetFont(HandFont());
    p.Tab();
    p.NewLine();
    SingleHandLines(p, hands, kNorth);
    WestEastLines(p, hands);
    SingleHandLines(p, hands, kSouth);

    p.SetFont(MakeFont("Arial", 14, true, kBlack));
    for (int i = 0; i < 3; ++i) p.NewLine();
    static const char* const seatNames[5] = {"", "North", "East", "South", "West"};
    for (int t = 0; t < 4; ++t) p.Tab();
    p.Write(std::string("Dealer: ") + (dealer >= 1 && dealer <= 4 ? seatNames[dealer] : ""));
    p.NewLine();
    for (int t = 0; t < 4; ++t) p.Tab();
    p.Write(vulNS && vulEW ? "Vulnerable: Both"
            : vulNS        ? "Vulnerable: North-South"
            : vulEW        ? "Vulnerable: East-West"
                           : "Vulnerable: Neither");
    p.NewLine();

    if (!calls.empty()) {
        const FontSpec heading = MakeFont("Arial", 18, true, kBlue, true);
        FontSpec plain = heading;
        plain.Bold = plain.Underline = false;
        p.SetFont(heading);
        for (int i = 0; i < 3; ++i) p.NewLine();
        // The seat letters from the dealer on, each over its column of
        // calls (the third to sixth tab stops of the card font).
        static const char letters[5] = {' ', 'N', 'E', 'S', 'W'};
        const i32 first = dealer >= 1 && dealer <= 4 ? dealer : kNorth;
        for (int k = 0; k < 4; ++k) {
            const i32 seat = (first + k - 1) % 4 + 1;
            p.Column(3 + k, HandFont());
            p.Write(std::string(1, letters[seat]));
        }
        p.NewLine();
        p.SetFont(HandFont());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (i % 4 == 0) {
                if (i > 0) p.NewLine();
                p.NewLine();
                p.Tab();
                p.Tab();
                p.Tab();
            } else {
                p.Tab();
            }
            CallPrintText(p, calls[i]);
        }
        p.NewLine();
    }
    return p.Job();
}

PrintJob TrickReviewPrintJob()
{
    PrintStream p("Kestrix Trick Review");
    const FontSpec heading = MakeFont("Arial", 24, true, kBlue, true);
    const FontSpec card = MakeFont("QeltorF", 22, true, kBlack);
    p.SetFont(MakeFont("Arial", 24, true, kBlue));
    p.NewLine();
    // The seat letters over the columns of the cards: the second to fifth
    // tab stops of the card font, North and East after their columns'
    // blanks. (Tabs and blanks of the heading's own font put East's letter
    // past the edge of the page.)
    static const char* const letters[4] = {"S", "W", "N", "E"};
    static const char* const blanks[4] = {"", "", "  ", "   "};
    for (int k = 0; k < 4; ++k) {
        p.Column(2 + k, card);
        p.SetFont(card);
        p.Write(blanks[k]);
        p.SetFont(heading);
        p.Write(letters[k]);
    }
    p.NewLine();
    for (i32 t = 1; t <= 13; ++t) {
        // The trick's cards at their seats' places; a trick not complete
        // is not printed.
        Arr<const TCardRec*, 1, 4> bySeat{};
        bool complete = true;
        for (i32 k = 1; k <= 4; ++k) {
            const TCardRec& c = AllTricks.Tricks[t][k];
            if (c.Rank == 0 || !IsSeat(c.Seat)) {
                complete = false;
                break;
            }
            bySeat[c.Seat] = &c;
        }
        if (!complete) break;
        p.NewLine();
        p.SetFont(card);
        p.Tab();
        p.Tab();
        static const i32 order[4] = {kSouth, kWest, kNorth, kEast};
        static const char* const before[4] = {"", "", "  ", "   "};
        for (int k = 0; k < 4; ++k) {
            if (k > 0) p.Tab();
            p.Write(before[k]);
            const TCardRec* c = bySeat[order[k]];
            if (!c) continue;
            FontSpec rank = card;
            rank.Underline = c->Seat == AllTricks.Winner[t];
            p.SetFont(rank);
            p.Write(RankText(c->Rank));
            FontSpec suit = card;
            suit.Colour = (c->Suit == kHearts || c->Suit == kDiamonds) ? kRed : kBlack;
            p.SetFont(suit);
            p.Write(std::string(1, StrainChar(SuitToLetter(c->Suit))));
            p.SetFont(card);
        }
        p.NewLine();
    }
    return p.Job();
}

void PrintHand(bool current) { Send(HandPrintJob(current)); }

void PrintTrickReview() { Send(TrickReviewPrintJob()); }

void PrintRulesText(const std::vector<TextRun>& text)
{
    PrintStream p("Kestrix Rules");
    for (const TextRun& r : text) {
        p.SetFont(r.Font);
        if (r.ParagraphEnd) p.NewLine();
        else p.Write(r.Text);
    }
    Send(p.Job());
}

void ShowConventionCardExample()
{
    ToolWindowSpec spec;
    spec.Id = "ConvCdForm";
    spec.Caption = " Advanced Convention Card Example";
    spec.Modal = true;
    const int h = Plat().ScreenHeight();
    double scale = 1.0;
    int maxW = 579 - 16, maxH = 482 - 30;
    if (!(h < 768 && !MediumScreen && !LargeScreen)) {
        scale = h / 480.0;
        if (h >= 1200 && !MediumScreen && !LargeScreen) maxW = 1200, maxH = 900;
        else maxW = 900, maxH = 1000;
    }
    spec.Width = std::min(maxW, static_cast<int>(std::lround(563 * scale)));
    spec.Height = std::min(maxH, static_cast<int>(std::lround(452 * scale)));
    spec.Background = 0xFFFFFF;
    spec.Paint = [](Canvas& c) { c.DrawPicture("ConvCard.svg", Rect{0, 0, c.Width(), c.Height()}); };
    Plat().ShowToolWindow(spec);
}

} // namespace kestrix
