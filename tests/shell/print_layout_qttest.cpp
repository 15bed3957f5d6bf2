// The printouts as the printing lays them out on a page, offscreen, for
// many deals: East's cards stand in one column whatever West holds, the
// seat letters stand over their columns of calls and of trick cards, and
// nothing runs past the right edge of the page.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QPageLayout>
#include <QPrinter>

#include <map>
#include <string>
#include <vector>

#include "core/auction_record.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "platform/qt/qt_platform.h"
#include "shell/printing.h"
#include "tests/support/decks.h"
#include "tests/support/qt_app.h"

using namespace kestrix;

namespace {

void LoadCardFont()
{
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    QFontDatabase::addApplicationFont(FindFileNoCase(FindDataFolder(), QStringLiteral("QELTORF.TTF")));
}

std::unique_ptr<QPrinter> PdfPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    return printer;
}

int PageWidth(QPrinter& printer) { return printer.pageLayout().paintRectPixels(printer.resolution()).width(); }

// Deals `seed`'s pack into the dealt hands, 13 cards a seat.
void DealHands(unsigned seed)
{
    const std::vector<TCardRec> pack = test::MakeDeck(seed);
    for (i32 seat = 1; seat <= 4; ++seat)
        for (i32 k = 1; k <= 13; ++k) DealtHands[seat][k] = pack[(seat - 1) * 13 + k - 1];
}

} // namespace

TEST(PrintLayout, TheCurrentHandsColumnsStandUnderOneAnother)
{
    test::TestApp();
    LoadCardFont();
    auto printer = PdfPrinter();
    const int width = PageWidth(*printer);
    for (unsigned seed = 1; seed <= 300; ++seed) {
        DealHands(seed);
        Auction.Dealer = static_cast<i32>(seed % 4 + 1);
        AuctionCalls.clear();
        const char levels[] = "1P2PD3PR";
        for (int c = 0; c < static_cast<int>(seed % 11); ++c)
            AuctionCalls.push_back({' ', static_cast<WideChar>(levels[c % 8]), c % 3 ? 'h' : 't'});
        const PrintJob job = HandPrintJob(true);
        const std::vector<PlacedText> placed = LayOutPrintJob(job, *printer);
        for (const PlacedText& t : placed)
            ASSERT_LE(t.At.x() + t.Width, width) << "\"" << t.Item->Text << "\" runs past the page, deal " << seed;
        // The pieces of text by line (baseline), left to right.
        std::map<int, std::vector<PlacedText>> lines;
        for (const PlacedText& t : placed) lines[t.At.y()].push_back(t);
        auto isSign = [](const PlacedText& t) {
            const std::string& x = t.Item->Text;
            return t.Item->Font.Face == "QeltorF" && (x == "z " || x == "X" || x == "/ " || x == "v ");
        };
        // East's suit signs: the second sign of a line.
        std::vector<PlacedText> east;
        for (const auto& [y, line] : lines) {
            int signs = 0;
            for (const PlacedText& t : line) {
                if (!isSign(t) || ++signs != 2) continue;
                east.push_back(t);
                // West's cards on the line end before East's column.
                for (const PlacedText& w : line) {
                    if (w.At.x() < t.At.x()) {
                        EXPECT_LE(w.At.x() + w.Width, t.At.x()) << "West runs into East, deal " << seed;
                    }
                }
            }
        }
        ASSERT_EQ(east.size(), 4u) << seed;
        for (const PlacedText& e : east) EXPECT_EQ(e.At.x(), east.front().At.x()) << "East's lines start apart, deal " << seed;
        if (AuctionCalls.empty()) continue;
        // The auction's heading (its seat letters, in Arial) and the calls
        // on the lines below it, four to a row, each under its column's
        // letter.
        std::vector<PlacedText> letters, calls;
        for (const auto& [y, line] : lines) {
            for (const PlacedText& t : line) {
                if (t.Item->Text.find_first_not_of(' ') == std::string::npos) continue;
                if (t.Item->Font.Face == "Arial" && t.Item->Font.Underline) letters.push_back(t);
                else if (!letters.empty() && t.Item->Font.Face == "QeltorF") calls.push_back(t);
            }
        }
        ASSERT_EQ(letters.size(), 4u) << seed;
        ASSERT_EQ(calls.size(), AuctionCalls.size()) << seed;
        for (std::size_t k = 0; k < calls.size(); ++k) {
            const PlacedText& letter = letters[k % 4];
            const int middle = calls[k].At.x() + calls[k].Width / 2;
            EXPECT_TRUE(middle >= letter.At.x() - letter.Width && middle <= letter.At.x() + 2 * letter.Width)
                << "call " << k << " at " << calls[k].At.x() << " is not under its letter at " << letter.At.x()
                << ", deal " << seed;
        }
    }
}

TEST(PrintLayout, TheTrickReviewsLettersStandOverTheirCards)
{
    test::TestApp();
    LoadCardFont();
    auto printer = PdfPrinter();
    const int width = PageWidth(*printer);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // Thirteen tricks of the seed's pack, East leading each, the ten and
        // the picture cards (the widest) among them.
        const std::vector<TCardRec> pack = test::MakeDeck(seed);
        AllTricks = TAllTricks{};
        for (i32 t = 1; t <= 13; ++t) {
            for (i32 k = 1; k <= 4; ++k) {
                TCardRec c = pack[(t - 1) * 4 + k - 1];
                c.Seat = k % 4 + 1;
                AllTricks.Tricks[t][k] = c;
            }
            AllTricks.Winner[t] = static_cast<i32>(t % 4 + 1);
        }
        const PrintJob job = TrickReviewPrintJob();
        const std::vector<PlacedText> placed = LayOutPrintJob(job, *printer);
        for (const PlacedText& t : placed)
            ASSERT_LE(t.At.x() + t.Width, width) << "\"" << t.Item->Text << "\" runs past the page, seed " << seed;
        // The heading's four letters, then per trick the rank of the cards
        // of South, West, North and East, in this order.
        std::vector<PlacedText> letters;
        std::map<int, std::vector<PlacedText>> ranksByLine;
        for (const PlacedText& t : placed) {
            if (t.Item->Font.Face != "QeltorF") {
                if (t.Item->Text.find_first_not_of(' ') != std::string::npos) letters.push_back(t);
            } else if (t.Item->Text.find_first_not_of(' ') != std::string::npos && t.Item->Text != "z" &&
                       t.Item->Text != "X" && t.Item->Text != "/" && t.Item->Text != "v") {
                ranksByLine[t.At.y()].push_back(t);
            }
        }
        ASSERT_EQ(letters.size(), 4u) << seed;
        ASSERT_EQ(ranksByLine.size(), 13u) << seed;
        for (const auto& [y, ranks] : ranksByLine) {
            ASSERT_EQ(ranks.size(), 4u) << seed;
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(ranks[k].At.x(), letters[k].At.x()) << "column " << k << ", seed " << seed;
        }
    }
}
