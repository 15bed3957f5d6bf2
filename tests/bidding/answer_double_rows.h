// Rows of the answer to partner's double: a hand, the auction up to the
// seat to act (made in turn from the dealer), the conventions and the call
// the answer must make. The answer runs through its real entry and must
// make exactly one call.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/state.h"
#include "core/vocabulary.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

namespace kestrix::test {

struct AnswerRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;  // made in turn from the dealer
    std::vector<ConvSetting> Convs;
    bool VulNS;
    const char* Expected;
    bool VulEW = false;
    bool PartnerIntervened = false;  // partner is recorded as the intervener
    WideChar TheirAgreed = 0;        // the opponents' agreed suit, as their raise marks it
};

inline void PrintTo(const AnswerRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

inline std::string AnswerRowName(const ::testing::TestParamInfo<AnswerRow>& info) { return RowNameOf(info); }

// Deals the row's hand to the seat to act after its calls and runs the
// answer; returns the call it made. Run it under a PrefsRestore.
inline std::string AnswerOf(const AnswerRow& row)
{
    // The cards and the player level start from their defaults, whatever
    // an earlier test of the run left in them.
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
    SetConvs(row.Convs);
    const i32 seat = SetUpTurn(row.Hand, row.Dealer, row.Calls, row.VulNS, row.VulEW);
    if (row.PartnerIntervened) Intervener = PartnerLetter();
    if (row.TheirAgreed) (IsNorthSouth(seat) ? AgreedStrainEW : AgreedStrainNS) = row.TheirAgreed;
    const i32 count = RecordedCallCount();
    AnswerPartnerTkOutDbl();
    EXPECT_EQ(RecordedCallCount(), count + 1) << row.Name << ": exactly one call";
    return LastCallText();
}

} // namespace kestrix::test
