#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <sstream>

#include "flow/auction_loop.h"
#include "flow/auto_driver.h"
#include "flow/pbn.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/pbn_parse.h"
#include "play/predicates/predicates.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string RunToText(std::uint64_t seed, int deals, AutoSummary* summary = nullptr)
{
    AutoOptions opts;
    opts.Seed = seed;
    opts.Deals = deals;
    std::ostringstream out;
    AutoSummary s = RunAutoDeals(opts, out);
    if (summary) *summary = s;
    return out.str();
}

// Rank and suit of every card alike (the table drawing may have written
// the other fields of the dealt cards).
bool SameCards(const HandTable& a, const HandTable& b)
{
    for (i32 seat = 1; seat <= 4; ++seat)
        for (i32 slot = 1; slot <= 13; ++slot)
            if (a[seat][slot].Rank != b[seat][slot].Rank || a[seat][slot].Suit != b[seat][slot].Suit) return false;
    return true;
}

} // namespace

TEST(AutoDriver, ThousandSeededDealsRunWithoutALogicError)
{
    AutoSummary s;
    const std::string text = RunToText(2026, 1000, &s);
    EXPECT_EQ(s.DealsRequested, 1000);
    EXPECT_EQ(s.DealsCompleted, 1000);
    EXPECT_EQ(s.Ultimatums, 0);
    std::vector<PbnBoard> boards = ParsePbn(text);
    ASSERT_EQ(boards.size(), 1000u);
    int passedOut = 0;
    for (const PbnBoard& b : boards) {
        HandTable hands;
        ASSERT_TRUE(ParsePbnDeal(b.Tags.at("Deal"), hands)) << b.Tags.at("Board");
        if (b.Tags.at("Contract") == "Pass") ++passedOut;
        std::vector<RecordedCall> calls;
        const i32 dealer = std::string("NESW").find(b.Tags.at("Dealer")[0]) + 1;
        ASSERT_TRUE(ParsePbnAuction(b.AuctionTokens, dealer, calls));
        EXPECT_NE(AuctionEndState(calls), 0) << "board " << b.Tags.at("Board");
    }
    EXPECT_EQ(passedOut, s.AllPassed);
}

TEST(AutoDriver, SameSeedSameRunDifferentSeedsDiffer)
{
    const std::string a = RunToText(5, 6);
    const std::string b = RunToText(5, 6);
    const std::string c = RunToText(6, 6);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(AutoDriver, HundredConsecutiveSeedsShareNoDeal)
{
    // Each seed has a stream of its own: no deal of one run comes back in
    // another, whoever deals it (the Deal tag starts from the dealer).
    std::set<std::string> deals;
    int total = 0;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        for (const PbnBoard& b : ParsePbn(RunToText(seed, 10))) {
            HandTable hands;
            ASSERT_TRUE(ParsePbnDeal(b.Tags.at("Deal"), hands));
            std::string cards;  // the holder of every card, North to West
            for (i32 seat = 1; seat <= 4; ++seat)
                for (i32 slot = 1; slot <= 13; ++slot)
                    cards += std::to_string(hands[seat][slot].Suit * 16 + hands[seat][slot].Rank) + ",";
            deals.insert(cards);
            ++total;
        }
    }
    EXPECT_EQ(total, 1000);
    EXPECT_EQ(deals.size(), 1000u);
}

TEST(AutoDriver, PbnRoundTripsTheDealAndTheAuction)
{
    UseHeadlessPlatform(99);
    AutoOptions opts;
    PrepareAutoRun(opts);
    for (int board = 1; board <= 20; ++board) {
        DealRecord rec = RunOneDeal(board);
        std::ostringstream out;
        WritePbnDeal(out, rec);
        std::vector<PbnBoard> parsed = ParsePbn(out.str());
        ASSERT_EQ(parsed.size(), 1u);
        const PbnBoard& b = parsed[0];
        HandTable hands;
        ASSERT_TRUE(ParsePbnDeal(b.Tags.at("Deal"), hands));
        EXPECT_TRUE(SameCards(hands, rec.Hands)) << b.Tags.at("Deal");
        std::vector<RecordedCall> calls;
        ASSERT_TRUE(ParsePbnAuction(b.AuctionTokens, rec.Dealer, calls));
        ASSERT_EQ(calls.size(), rec.Calls.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].By, rec.Calls[i].By);
            EXPECT_EQ(calls[i].Level, rec.Calls[i].Level);
            if (calls[i].Level != 'P') {
                EXPECT_EQ(calls[i].Strain, rec.Calls[i].Strain);
            }
        }
        EXPECT_EQ(b.Tags.at("Board"), std::to_string(board));
        EXPECT_EQ(b.Tags.at("Scoring"), "Rubber");
        for (const char* tag : {"Event", "Site", "Date", "West", "North", "East", "South", "Dealer", "Vulnerable",
                                "Declarer", "Contract", "Result"})
            EXPECT_TRUE(b.Tags.count(tag)) << tag;
    }
}

TEST(AutoDriver, ContractAndDeclarerComeFromTheAuction)
{
    auto v = [](std::initializer_list<RecordedCall> l) { return std::vector<RecordedCall>(l); };
    TCallRec contract;
    i32 declarer = 0;
    ContractFromCalls(v({{'N', '1', 'h'}, {'E', 'P', ' '}, {'S', '3', 'h'}, {'W', 'D', 'b'}, {'N', 'P', ' '},
                         {'E', 'P', ' '}, {'S', 'P', ' '}}),
                      contract, declarer);
    EXPECT_EQ(contract, (TCallRec{'3', 'h', 'D'}));
    EXPECT_EQ(declarer, 1);  // North named hearts first
    DealRecord rec;
    rec.Contract = contract;
    EXPECT_EQ(PbnContract(rec), "3HX");
    rec.Contract = {'6', 't', 'Z'};
    EXPECT_EQ(PbnContract(rec), "6NTXX");
    rec.PassedOut = true;
    EXPECT_EQ(PbnContract(rec), "Pass");
    EXPECT_EQ(PbnVulnerable(true, false), "NS");
    EXPECT_EQ(PbnVulnerable(true, true), "All");
}

TEST(AutoDriver, ArgumentsAreCheckedWithAClearMessage)
{
    struct Case {
        std::vector<const char*> args;
        bool ok;
    };
    const Case cases[] = {
        {{"kestrix-auto", "--seed", "3", "--deals", "10"}, true},
        {{"kestrix-auto", "--seed", "3", "--deals", "10", "--scoring", "chicago"}, true},
        {{"kestrix-auto", "--deals", "0"}, false},
        {{"kestrix-auto", "--seed"}, false},
        {{"kestrix-auto", "--seed", "x1"}, false},
        {{"kestrix-auto", "--seed", "0"}, true},
        {{"kestrix-auto", "--seed", "4294967295"}, true},
        {{"kestrix-auto", "--seed", "4294967296"}, false},  // equal to 0 in the shuffle's 32 bits
        {{"kestrix-auto", "--seed", "12345678901234567890123"}, false},
        {{"kestrix-auto", "--seed", "-1"}, false},
        {{"kestrix-auto", "--seed", "+5"}, false},
        {{"kestrix-auto", "--seed", ""}, false},
        {{"kestrix-auto", "--scoring", "duplicate"}, false},
        {{"kestrix-auto", "--colour", "red"}, false},
    };
    for (const Case& c : cases) {
        AutoOptions opts;
        std::string error;
        EXPECT_EQ(ParseAutoArgs(static_cast<int>(c.args.size()), c.args.data(), opts, error), c.ok) << error;
        EXPECT_EQ(error.empty(), c.ok);
    }
}

namespace {
// An output that takes nothing, as a full disk does.
class FullDisk : public std::streambuf {
protected:
    int_type overflow(int_type) override
    {
        errno = ENOSPC;
        return traits_type::eof();
    }
    std::streamsize xsputn(const char*, std::streamsize) override
    {
        errno = ENOSPC;
        return 0;
    }
};

// Keeps what is written but fails when flushed.
class FailsOnFlush : public std::stringbuf {
protected:
    int sync() override { return -1; }
};
} // namespace

TEST(AutoDriver, LostOutputIsAnErrorWithAMessage)
{
    const char* args[] = {"kestrix-auto", "--seed", "1", "--deals", "200"};
    {
        FullDisk disk;
        std::ostream out(&disk);
        std::ostringstream err;
        EXPECT_EQ(RunAutoDriver(5, args, out, err), 3);
        EXPECT_NE(err.str().find("could not be written"), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("No space left on device"), std::string::npos) << err.str();
        // The run stops at once: nothing more is played for nobody.
        EXPECT_NE(err.str().find("after 0 of 200 deals"), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find("deals 200/200"), std::string::npos) << err.str();
    }
    {
        FailsOnFlush buf;
        std::ostream out(&buf);
        std::ostringstream err;
        const char* few[] = {"kestrix-auto", "--seed", "1", "--deals", "2"};
        EXPECT_EQ(RunAutoDriver(5, few, out, err), 3);
        EXPECT_NE(err.str().find("could not be written"), std::string::npos) << err.str();
    }
    {
        std::ostringstream out, err;
        const char* few[] = {"kestrix-auto", "--seed", "1", "--deals", "2"};
        EXPECT_EQ(RunAutoDriver(5, few, out, err), 0) << err.str();
        EXPECT_NE(err.str().find("deals 2/2"), std::string::npos) << err.str();
    }
}

TEST(AutoDriver, ChicagoRunsKeepTheirCycle)
{
    AutoOptions opts;
    opts.Seed = 12;
    opts.Deals = 12;
    opts.Chicago = true;
    std::ostringstream out;
    AutoSummary s = RunAutoDeals(opts, out);
    EXPECT_EQ(s.DealsCompleted, 12);
    EXPECT_EQ(s.Ultimatums, 0);
    std::string dealers, vul;
    for (const PbnBoard& b : ParsePbn(out.str())) {
        EXPECT_EQ(b.Tags.at("Scoring"), "Chicago");
        // A passed-out deal is dealt again by the same dealer at the same
        // vulnerability: the cycle counts the redeal only.
        if (b.Tags.at("Contract") == "Pass") continue;
        dealers += b.Tags.at("Dealer");
        vul += b.Tags.at("Vulnerable")[0];
    }
    // The deal goes on round the table from South, cycle after cycle.
    EXPECT_EQ(dealers.substr(0, 8), "SWNESWNE");
    EXPECT_EQ(vul.substr(0, 8), "NENANENA");  // None, dealer's side twice, All
}

// What the computer bids, plays and scores over fixed seeded runs. A change
// of behaviour made on purpose updates this value and says why.
TEST(AutoDriver, BehaviourFingerprintHolds)
{
    // Last changed when the fourth call's rule sets came (its decider with
    // runs A to D, the sub-decider's two runs with the negative doubler's
    // rebid, the continuation's runs A to C and the first chains of its run
    // D, the late sub-decider) and the declaring side's later leads came
    // from the inline lead cascade, the trump-drawing chain's first blocks
    // and its second half's first rules, and the last-resort leads' first,
    // partner-void, current-suit, dummy and closing blocks; then when the
    // opener's rebid over their interference came; then when run D's closing
    // rules and six-card chain, the last-resort leads' remaining blocks and
    // every block of the trump-drawing chain came; then when the competitive
    // fourth call's first rules and closing step came, and the first groups
    // of the fourth call after partner's pass, then the slam rules after the
    // raise of partner's major; then when the fourth call after a forcing
    // response, after opener's new suit and the general and strong rebids
    // came with the first finders of the suit-contract lead rules; then when
    // the first subgroups of the rules after partner's jump shift came; then
    // when the rest of that group, the rebid after a forcing 1NT, the fourth
    // call of a passed hand, the later rules after partner's pass and the
    // responder's new-suit rebid came, with the later-lead and trump-lead
    // chains' first groups, the mid-play leads' first rules, the trump-plan
    // leads and the crossruff plan; then with the declaring side's planned-suit
    // rules and the long-fit suit leads, the rest of the responder's rebid
    // (after the side's 2NT, the repeated suit, the game-force answers and
    // closing groups, every stage after opener's new suit, the general
    // rebid's later groups, the competitive fourth call after the side's
    // double and its main chain's first part) and the early suit-contract
    // lead rules with their crossruff search; then when the competitive
    // fourth call's main chain got its second part, with the mid-play leads
    // (partner's voids and ruffs, cashing, dummy's long suit, game and trump
    // control, partner's winners, the second long suit, two trumps out, the
    // revisions and the closing rules), the finesse and cashing finders and
    // the later leads' plan-suit checks, honour tree and honour leads; then
    // with the suit-preference signal, the leads from the suit that won the
    // previous trick and the leads in a suit both opponents are out of; then
    // with the rest of the later leads' plan-suit branch and closing rules,
    // the trump-plan and trump leads' later groups, the cash-and-ruff leads'
    // later and closing rules, the planned-suit rules' second half and the
    // separate lead chains (nine trumps, set-up and ruffing, bid suit,
    // strong suit); then with the late-auction decider's frame, its opening
    // chain, the fourth-suit bidder's groups and the first rules of the
    // late-response cascade, which now make the partnership's sixth call;
    // then with the Drury routines and the late call rules after two-bid and
    // Stayman auctions; then with the full answer to partner's splinter,
    // whose cue bids and slam moves replace the old sign-off; then with the
    // defenders' first notrump lead rules and the long suit missing the ace
    // and king, found at last; then with the declaring side's notrump lead
    // routine and its first block of rules; then with the further suit
    // finders, whose covered-top test no longer says yes when nothing
    // covers the top card; then with the declaring side's second notrump
    // cascade and its winner-memo rules; then with the first declaring-side
    // cascade's opening rules and the plan-suit decision; then with the
    // declaring side's safety plays and their plan, and the further card
    // rules' first two stages; then with the dummy reversal lead rules in
    // the suit-contract lead chain and its mended finders; then with the
    // declaring side's extra notrump lead rules and the defenders' tests
    // against dummy's holding; then with the defenders' notrump leads on
    // the side's long suit, Stayman majors, top tricks and signals; then
    // with the declarer's development-suit block, the first defence-aware
    // rules and the long-suit rules against the opponents' notrump defence;
    // then with the defenders' notrump leads on their own plan, partner's
    // opening suit, switches and signals; then with the dummy reversal
    // tests, whose stranded-singleton test now answers; then with the
    // defence-aware block's rules on a fresh seven-card fit, the last card
    // out, lopsided suits and partner's entries; then when dummy's unblock
    // under declarer's winner came to count dummy's own cards; then with the
    // first declaring-side cascade's main block and its finesse rules; then
    // with the declarer's honour-suit and long-fit blocks; then with the
    // rest of the defence-aware block, the card choice in a chosen suit, the
    // five-card suit's small leads and the last-resort extra leads; then
    // with the first cascade's trick-margin, entry-suit and all-ours rules;
    // then with the declarer's long-suit, tenace and closing blocks; then
    // with the first cascade's all-ours later rules, its other branch and
    // its closing rules; then with the defenders' notrump leads that
    // continue or leave the opening suit and their closing rules; then with
    // the second cascade's winner-memo follow-up, lead-plan and planned-suit
    // rules; then with the further card rules' third stage, branch B and
    // closing stage; then with the first cascade's plan-continuation block,
    // the rules for partner's plan suit and its last rules; then with the
    // round-four decider's frame, opening and take-out double rules and the
    // answer to partner's fourth-suit call; then with the take-out double
    // decider's frame, opening rules and the modern answer's first block;
    // then with the answer to partner's take-out double (its frame, opening
    // rules and passed-hand block); then with the round-four continuation
    // (its frame, the rules after the seat's own jump shift, and its
    // hand-overs to the round's middle and last rule sets and to the
    // notrump auction's late call); then with the round-seven and
    // round-eight deciders, the take-out double decider's later answers, the
    // rest of the answer to partner's double, the competitive call's later
    // groups, the late call of the doubling side, the competitive suit
    // response and the round-four two-over-one rules on an agreed minor;
    // then with the competitive call's moderate-hand and closing rules and
    // its groups after a forcing sequence and after partner's notrump; then
    // with the round-four continuation's ace replies and notrump rebids and
    // its rules in the side's notrump auctions; then with the take-out
    // doubler's rebid and fourth-call rules, the round-four groups after an
    // overcall, doubles, splinters, two-over-one auctions and partner's
    // jump shift, the continuation's later groups, round seven's second
    // half, and the defenders' lead routine with its first two groups and
    // the third hand's closing rules; then with the lead routine's third
    // group and its close when dummy is void in the suit; then with the
    // third hand's closing rules for the master and partner's winning card;
    // then with round eight's control bids and slam placement; then with the
    // side suit where the leader's second card beats the dummy's top, which
    // the first group's cash of the opening suit's master now finds; then
    // with the rest of the defender's lead routine (group four, the
    // cascade's second half, partner's signals, the small lead groups), the
    // defenders' tests against the dummy under their own names, the third
    // hand's opening rules after the dummy's card, and the answers to the
    // ace and king asks; then with the slam control tests filled in (the
    // later rounds' cue-bid rules now read them), the asker's decision after
    // a DOPI answer, the notrump-range continuation, and the jump to game
    // over 2NT that needs the jack as the long suit's second card; then with
    // the asker's call after the answer to its ace ask (with the key-card
    // decider), the second slam decider and the step-2 rules, the key-card
    // follow-ups and the minor-suit key-card answers; then with the calls
    // over the opponents' notrump runout and transfer, over partner's 3NT,
    // the Michaels bidder's and advancer's later calls, the call over their
    // splinter, the competition over their two-bids and the doubled 1NT
    // opener's call; then with the calls over their Jacoby 2NT and after
    // partner's negative double and cue bid, and the opener's new-suit and
    // reverse rebids made by their defined choosers; then with the strain
    // after the side's third bid, the four-card suit over their minor and
    // the later-round preference made by its defined routine; then with the
    // defenders' concluding lead rules, the third hand's groups after the
    // dummy's card, the notrump finders, lead-card and long-suit rules and
    // the defenders' notrump switches, and the 16-to-18 opener's decided
    // rebid made when the defence against their 1NT makes no call; then
    // with the third hand's winning-suit plan, the lead from a suit the
    // trumpless dummy is void in and the trump lead against a balanced
    // dummy read through their defined routines.
    EXPECT_EQ(BehaviourFingerprint(), 0x5fc1e48d28e80dfaull);
}

// The guards step in where the rules leave a turn undecided or illegal.
// Their counts over 1,000 deals may only fall as rules are added: lower the
// ceilings when they do.
TEST(AutoDriver, GuardCountsStayAtOrBelowTheirCeilings)
{
    AutoSummary s;
    RunToText(1, 1000, &s);
    long byRound = 0;
    for (long n : s.CallGuardByRound) byRound += n;
    EXPECT_EQ(byRound, s.CallGuardActivations);  // every guarded turn counted under one round
    // The vulnerability and scores a deal is bid at follow from the play of
    // the deals before it, so a change of the play alone moves this count a
    // little either way (1282 -> 1286 -> 1291 when the following-suit and
    // opening-lead rules came; 1294 -> 1304 when the later notrump answers
    // came: their own round's count fell, the deals after them play out
    // differently; 1322 when the advancer answered partner's Michaels cue
    // bid: those auctions go on to a third round that no rule decides yet;
    // 1325 when the Michaels bidder rebid; 1315 with the answer to their
    // 1NT overcall; 1303 with the fourth hand's wins). The opener's rebid
    // decides most third calls now (695): its rebids keep more auctions going
    // into the fourth call, whose rules come later, so that round's count rose.
    // 696 once the declaring side's one-trump-out leads were complete: the
    // play, not the bidding, changed. The answers to partner's pre-empt and
    // the second-call continuation decide most of the second round (651).
    // 669 once the second, third and fourth hands' later rules came: the
    // play alone changed, so later deals are bid at other scores. The
    // opener's rebid is complete (785): its own round stays at 203, while its
    // rebids keep more auctions going into the fourth call, whose rules come
    // later (that round 425 -> 547). 780 once the declarer's second-hand
    // chain, its third-hand tenace and dummy-winning rules, the dummy's
    // master-card rules and the defender's closing rules came: the play
    // alone changed. 787 with the declarer's second-hand honour rules: the
    // play alone changed again, later deals are bid at other scores. 780
    // with the dummy's second stage: the play alone changed. 741 once the
    // notrump opener's second call, the opener's third-call continuation and
    // the overcall answer's last groups came: the third call's round fell
    // 203 -> 81, while more auctions go on into the fourth call (580) and
    // later rounds (61), whose rules come later. 739 with the dummy's
    // third-hand main block: the play alone changed. 734 with the later
    // rules of the declarer's last third-hand stage: the play alone changed.
    // 736 with the second-hand closing rules and the defender's closing
    // tree: the play alone changed again. 734 with the end of the first
    // lead chain's long-trump branch and its other branch. 763 once the
    // opener's third-call fallback came: it no longer passes partner's
    // forcing responses, so more auctions go on into the fourth call, whose
    // rules for suit auctions come later (that round 573 -> 602). 759 with
    // the discard search: the play alone changed.
    // 770 with the opener's rebid after doubles and overcalls and the
    // notrump opener's second call after partner's suit bids: both bid on
    // where a pass ended the auction, and the fourth call's suit-auction
    // rules come later (that round 602 -> 612).
    // 773 with the second lead chain's rules around the leader's void and
    // its plan and signal rules: the play alone changed, later deals are bid
    // at other scores (the fourth call's round 612 -> 615).
    // 767 with its finesse, singleton and slam-plan rules: the play alone
    // changed again. 765 with its closing rules: the play alone changed.
    // 746 once the fourth hand, the dummy's later second-hand rules, the
    // third chain's block S, the opener's third-call sections, the notrump
    // opener's last groups with the answers after interference, and the
    // calls over an opposing 1NT came together: the notrump decider after
    // interference now calls (third call 80 -> 57) while the third call's
    // take-out sections hand turns to competitive deciders still to come.
    // 741 with the third lead chain's last blocks and dummy's last
    // third-hand rules: the play alone changed, later deals are bid at
    // other scores (first call 18 -> 21, third call 609 -> 602). 743 once
    // the dummy's rules read its own held lengths: the play alone changed
    // (third call 56 -> 58). 742 with the discard search's leads mended:
    // the play alone changed again. 513 once the fourth call's rules make
    // the partnership's fourth call (fourth call 603 -> 196); auctions that
    // ended there now go on to the fifth, whose decider is still empty
    // (60 -> 240), and the declaring side's later leads change the play.
    // 514 with the trump-drawing chain's safety plays: the play alone
    // changed, later deals are bid at other scores (fifth call 240 -> 241).
    // 512 with the closing rules of that chain's first half: the play alone
    // changed again. 500 once the fourth call's sub-decider hands the
    // negative doubler's turn to its rebid and the continuation's later runs
    // call (fourth call 196 -> 177). 502 once the opener's rebid over their
    // interference came: its responsive double of their raise leaves the
    // overcaller a turn that no rule decides yet (second call 60 -> 61), and
    // the auctions after it change (fifth call 243 -> 244). 512 once run
    // D's closing rules and six-card chain call: auctions that ended there
    // now reach the fifth call, whose decider is still empty (244 -> 253),
    // and the declaring side's last-resort leads and the whole trump-drawing
    // chain change the play, so later deals are bid at other scores (second
    // call 61 -> 58, third call 177 -> 181). 530 once the competitive
    // fourth call decides: its pass for a strong hand goes on to the last
    // hand-over, whose completion of a pending call comes later (fourth
    // call 181 -> 229), while fewer auctions reach the fifth (253 -> 223);
    // 530 still with the slam rules after the raise of partner's major
    // (fourth call 223, fifth 230). 450 once the fourth call after a forcing
    // response hands its pending calls to the rebid after opener's new suit,
    // which makes them, and the general and strong rebids decide (fourth
    // call 223 -> 18); the auctions they keep going reach the fifth call,
    // whose decider is still empty (230 -> 355). 451 once the first
    // subgroups after partner's jump shift choose: one more auction goes on
    // to the fifth call (355 -> 356). 443 once the rebid after a forcing
    // 1NT and the fourth call of a passed hand decide (fourth call 18 -> 3);
    // the auctions they keep going reach the fifth call, whose decider is
    // still empty (356 -> 361), and the new lead chains change the play, so
    // later deals are bid at other scores (second call 56 -> 58). 444 once
    // the closing groups of the fourth call after a forcing response decide:
    // the fifth call's guard falls (361 -> 360), and one deal bid at another
    // vulnerability after the changed play gains a guard in each of the
    // first two rounds (21 -> 22, 58 -> 59). 432 with the rest of the
    // responder's rebid and the early suit-contract lead rules: more of the
    // auctions the rebid keeps going end before the fifth call (360 -> 351),
    // and the play's changes move one deal back to its vulnerability (22 ->
    // 21, 59 -> 57). 435 with the second part of the competitive fourth
    // call's main chain: its raises bid on where the closing step passed, so
    // three more auctions reach the fifth call, whose decider is still empty
    // (351 -> 354); the fourth call's own round stays at 3. 437 with the
    // rest of the suit-contract lead rules: no bidding rule changed, but the
    // changed play moves later deals to other scores and vulnerability, and
    // two of them gain a guard in the first two rounds (21 -> 22, 57 -> 59);
    // the fifth call's guard falls to 353. 436 with the late-auction
    // decider's frame and opening chain: the sixth call now always ends in
    // one call, and the late-round tests the fourth call reads now answer,
    // so one fewer auction reaches an empty fifth-call decider (353 -> 352).
    // 437 with the Drury routines: opener's rebid and the Drury bidder's
    // rebid now choose a call where they passed, so one more auction reaches
    // the fifth call, whose decider is still empty (352 -> 353).
    // 438 with the full answer to partner's splinter: a cue bid where the
    // old answer signed off keeps one auction going into the fifth call,
    // whose decider is still empty (353 -> 354). 444 with the defenders'
    // first notrump lead rules: no bidding rule changed, but the changed
    // play moves later deals to other scores and vulnerability, so more
    // auctions reach the still empty fifth-call decider (354 -> 361).
    // 443 with the declaring side's first notrump lead rules: the play alone
    // changed, one fewer auction reaches the fifth call (361 -> 360).
    // 444 with the further suit finders: the play alone changed, and the
    // later deals' scores move one more auction there (360 -> 361).
    // 445 with the first declaring-side notrump cascade: the play alone
    // changed; the later deals' scores move auctions (r4 361 -> 360, r2
    // 58 -> 62, r1 22 -> 20). 442 once the rest of the declaring side's
    // and the defenders' notrump rules of this round and the card-choice
    // mends are in: the play alone changed, and the later deals' scores
    // leave fewer auctions at the empty fifth-call decider (r4 359).
    // 438 with the declarer's honour-suit and long-fit notrump blocks: the
    // play alone changed, and the later deals' scores leave fewer auctions
    // at the empty fifth-call decider (r4 360 -> 355).
    // 437 with the rest of the defence-aware block and the last-resort
    // extra leads: the play alone changed again (r2 59 -> 58).
    // 439 with the first cascade's trick-margin, entry-suit and all-ours
    // rules: no bidding rule changed, but the changed play moves later deals
    // to other scores, and two more auctions reach the empty fifth-call
    // decider (r4 355 -> 357).
    // 443 with the declarer's long-suit, tenace and closing notrump blocks:
    // the play alone changed, and the deals after it are bid at other
    // scores and vulnerability (r1 21 -> 22, r2 58 -> 61).
    // 442 with the first cascade's all-ours later rules and closing rules
    // (r4 357 -> 356).
    // 447 with the defenders' notrump leads on the opening suit and their
    // closing rules: the play alone changed, and the later deals' scores
    // send more auctions to the empty fifth-call decider (r4 356 -> 361).
    // 446 with the second cascade's later rules (r2 61 -> 59, r4 361 -> 362).
    // 445 with the further card rules' later stages (r4 362 -> 361).
    // 93 once the round-four decider makes the side's fifth call: its
    // round's guard falls from 361 to 0; a few auctions it keeps going reach
    // the seventh call, whose decider is still empty (r7 0 -> 7).
    // 84 once the take-out double decider calls (r1 22 -> 12, r3 3 -> 2;
    // r2 61 -> 63 as the auctions after it change).
    // 34 once the answer to partner's take-out double calls (r2 63 -> 10;
    // r1 12 -> 16, r3 2 -> 1 as later deals are bid at other scores).
    // 14 once the competitive call after a take-out double calls: its
    // turns end in the rules' own call or pass (r1 16 -> 0, r2 10 -> 6).
    // 13 once the take-out double rebid decider calls (r3 1 -> 0).
    // 19 once the round-four continuation hands its turns to the round's
    // middle and last rule sets: more auctions go on to the seventh call,
    // whose decider is still empty (r7 7 -> 13).
    // 5 once the round-seven and round-eight deciders call (r7 13 -> 0) and
    // the rest of the take-out double rules came: the answer to partner's
    // double, the competitive call's two-suiter, balanced, long-suit and
    // strong-hand groups, the take-out double decider's later answers, the
    // late call of the doubling side (r2 6 -> 5).
    // 6 once the competitive call's moderate, closing, forcing-sequence and
    // partner's-notrump rules came: an ace ask they now make leads to a slam
    // after which the late-auction call leaves one turn without a call (r5 0 -> 1).
    // 5 once the take-out doubler passes when partner places the contract
    // after the ace reply (r5 1 -> 0).
    // 4 once opener answers partner's direct ace ask (r2 5 -> 0); the asker's
    // next call after the answer, whose rules come later, leaves four turns
    // (r3 0 -> 4).
    // 0 once the asker decides its call after the answer (r3 4 -> 0).
    EXPECT_LE(s.CallGuardActivations, 0);
    // South's calls now come from the dispatch in every deal, so far fewer
    // deals are passed out and more tricks are played: the card count rose
    // with them, at the same rate a trick as before. The answers to partner's
    // opening and overcall change which contracts are played (more part
    // scores, more doubled contracts), a few more guarded cards a trick.
    // The fourth hand's rules of the first tricks win more tricks for the
    // side that takes them, so later tricks are led by other seats and from
    // other holdings: the leads the rules leave open rose with that (lead
    // 5525 -> 5590), while the third hand's fell. With the declaring side's
    // fourth-hand wins over the opponents' cards it takes more tricks and
    // leads more often, where its lead chains are still open (lead 5901, and
    // 6007 with its cheap wins; four in five of the open leads are its own;
    // 8606 in all once the later notrump answers came too). The opener's
    // rebids change the contracts again, and the second- and third-hand frames
    // now hand over to stages still empty, leaving more void seats to the
    // guard (8982; the rules' own choices rose: the closing steps chose 8896
    // cards where they chose 9963). The one-trump-out leads of the declaring
    // side choose every card they decide legally; the deals after them play
    // out differently (8987; the closing steps chose 8885 cards, not 8896).
    // With the trumps drawn, the leader's masters that reach the contract
    // are cashed by their own rules (8958). The trump-control rule holds the
    // trump plan for the drawing rules, still empty: one third-hand card
    // more goes to the guard in a deal that now plays differently (8959).
    // The answers to partner's pre-empt and overcall and the continuation's
    // competitive rules reach other contracts again, more of them played by
    // the side whose lead chains are still open (8995). The fourth hand's
    // later rules, the second hand's opening rules and master-card review,
    // the dummy's second-hand stage and the defender's and declarer's
    // third-hand stages decide most of the cards they reach (8704), and the
    // opener's completed rebids reach contracts whose play the rules decide
    // more often (8645). The declarer's own second-hand chain (its void
    // suits, winning and ducking rules), its third-hand tenace plays and
    // rules for the dummy's winning card, the dummy's master-card rules and
    // the first half of the defender's closing rules decide more of the
    // following cards (8545: second 941, third 990, fourth 754). The
    // declarer's second-hand honour and ruffing rules choose every card they
    // decide legally, but the deals after them play out differently: 8554
    // (second 946, third 996, fourth 757), still below the 8645 before
    // these stages. The dummy's second stage (its plan rules, the ruff or
    // discard when void, the side's short weak suit led, the declarer's
    // short holdings) decides more of the dummy's cards: 8544 (second 938,
    // third 995, fourth 755). The dummy's card to the opening lead, the
    // ruffing section, the defender's second hand below the master, the
    // declarer's and dummy's later third-hand groups and the first sections
    // of the declaring side's suit-contract lead chains decide most of the
    // following cards left open: 6653 (lead 5412, second 345, third 607,
    // fourth 289). The dummy's third-hand main block (the queen over a
    // missing king and the first finders of the finesse group): 6637 (lead
    // 5405, second 340, third 605, fourth 287). The later rules of the
    // declarer's last third-hand stage and its catch-all (the general
    // following rules) choose every card they decide legally, but the
    // declarer now wins other tricks and leads more often from holdings its
    // lead chains, still partly open, leave to the guard (lead 5522); the
    // declarer's third-hand cards still guarded are those where it is void
    // in the suit led, whose rules come with the earlier stages: 6781
    // (lead 5522, second 353, third 632, fourth 274). Those earlier groups
    // (the rest of the fourth stage and the first groups of the last) came
    // next: the declarer's third-hand cards they reach are decided legally,
    // and the later deals play out differently by two cards: 6783 (lead
    // 5524, second 351, third 632, fourth 276). The declarer's and the
    // dummy's second-hand closing rules and the second half of the
    // defender's third-hand closing tree decide more of the following cards
    // and, with them, who leads next: 6711 (lead 5480, second 342, third
    // 601, fourth 288). The end of the first lead chain's long-trump branch,
    // its other branch and the second chain's slam master-suit group and
    // long-trump opening rules: 6695 (lead 5477, second 338, third 597,
    // fourth 283). The opener's third-call fallback changes the contracts
    // played: 6692 (lead 5475, second 340, third 592, fourth 285). The
    // notrump auctions' fourth call, the opener's second call over
    // interference and the competitive second call reach other contracts
    // again; the later deals play out differently: 6697 (lead 5479, second
    // 342, third 590, fourth 286).
    // The discard search of the low-card rules came next: the closing steps
    // of a lead and of a following card reach it, and it always finds a card
    // the seat holds, so the guard is left only the few turns the search
    // does not reach (34: lead 26, second 4, third 2, fourth 2). The cards
    // the closing steps choose rose with it (card fallback 7603 -> 14448):
    // that count now shows where the chains are still open.
    // The second lead chain's ruff and singleton leads and the bidding
    // merged with them move one more turn to the guard in a deal that now
    // plays differently (35: lead 28, second 3, third 2, fourth 2).
    // That turn was a refinement of the ruff or singleton lead handing the
    // card to a chooser still to come, which left the suit its finder named
    // with the low card's slot; the low card now stands (34: lead 27).
    // The chain's later rules leave the lead guard at 26; with its closing
    // rules one deal plays out differently and a third-hand turn goes to
    // the guard there (35: lead 26, third 4), the count the chain started
    // from. 25 with the fourth hand's own rules, the dummy's later
    // second-hand rules and the chain's later leads (lead 19, second 3,
    // third 3, fourth 0). 23 with the third lead chain's last blocks and
    // dummy's last third-hand rules (lead 13, second 4, third 5, fourth 1):
    // the leads they now choose left the guard, while the deals that play
    // out differently send a few following cards to it. 12 once three
    // rules no longer name a card from an empty slot: the notrump two-suit
    // discard with no candidate (lead 13 -> 6), the ace-king doubleton
    // unblock with the seat void (second 4 -> 1) and the defender's second
    // card over dummy's equal master (third 5 -> 4). 9 once the dummy's
    // trump count leaves the dummy's own lengths in the held-length
    // counters: its rules that take the lowest card by length named an
    // empty slot with the declarer's lengths there (third 4 -> 1). 3 once
    // the discard search's leads name a card where it chose one: the signal
    // suit's card left in the cursors, the master beside a solid suit with
    // the entry suit void, and the card kept when the search gives up.
    // What is left is the search's exit, which names no card by design
    // (lead 3; second, third and fourth 0, the deals playing differently).
    // 0 once the declarer at second hand follows a trump lead with its last
    // trump rather than lead low toward partner's master side suit, and a
    // following seat void in the suit led plays the card the discard
    // search's exit kept in its chosen suit (second 1, fourth 1 -> 0).
    EXPECT_LE(s.CardGuardActivations, 0);
    // Every computer opening lead is the rules' card.
    EXPECT_EQ(s.CardGuardOpening, 0);
}

// Runs in which a rule once named an illegal card, each up to the deal
// where it did: every card is now the rules' own legal choice.
TEST(AutoDriver, DealsThatOnceNeededTheCardGuardPlayLegally)
{
    struct Case {
        const char* what;
        std::uint64_t seed;
        int deals;
    } cases[] = {
        // Dummy on lead in 3NT at the seventh trick, its discard search
        // giving up with no chosen suit, led from a slot its clubs no
        // longer filled.
        {"a lead the discard search gives up on", 4, 750},
        // Declarer at third hand, holding the suit led and no trump, was
        // told to keep dummy's master with a low trump.
        {"a low trump to keep dummy's master", 1, 1015},
        // Dummy at third hand, unblocking under declarer's winner, counted
        // its cards with declarer's length and named a slot it did not fill.
        {"dummy's unblock under declarer's winner", 9, 106},
        // A defender at second hand, void in the suit led with one trump,
        // was told to ruff with its second trump beside partner's masters.
        {"a second trump the seat does not hold", 23, 2},
        // Declarer at second hand, void in trumps led, found every suit it
        // held set aside by the discard search and named none.
        {"a discard search that set every suit aside", 16, 381},
        // Dummy on lead in 2S: a later lead rule's finder moved the suit of
        // a card an earlier rule had chosen to partner's suit, where dummy
        // was void.
        {"a chosen lead moved to a suit the leader is void in", 3, 317},
        // A defender at fourth hand, void in the trumps led while partner
        // won, had its discard moved by a partner-entry test to the trump
        // suit and named a trump it did not hold.
        {"a discard moved to the trump suit the seat is void in", 7, 9526},
    };
    for (const Case& c : cases) {
        AutoSummary s;
        RunToText(c.seed, c.deals, &s);
        EXPECT_EQ(s.CardGuardActivations, 0) << c.what;
    }
}

// The summary breaks the card guard down by the position of the card and
// counts the cards the closing steps of a lead or a following card chose
// because no rule had decided.
TEST(AutoDriver, SummaryBreaksTheCardGuardDownByPosition)
{
    AutoSummary s;
    RunToText(7, 80, &s);
    EXPECT_EQ(s.CardGuardOpening + s.CardGuardLead + s.CardGuardSecond + s.CardGuardThird + s.CardGuardFourth,
              s.CardGuardActivations);
    // Every deal played to its end has one opening lead, guarded or not.
    EXPECT_LE(s.CardGuardOpening, s.DealsCompleted - s.AllPassed);
    EXPECT_GE(s.CardFallbackLead, 0);
    EXPECT_GE(s.CardFallbackFollow, 0);
    // Every lead the closing steps chose (South's too, which the driver plays
    // through the Hint) is counted once by side and contract; each of the
    // four comes up over these deals (80: over the first 60 the declarer's
    // notrump lead no longer reaches the closing steps).
    EXPECT_EQ(s.LeadFallbackDeclSuit + s.LeadFallbackDeclNT + s.LeadFallbackDefSuit + s.LeadFallbackDefNT,
              s.CardFallbackLead);
    EXPECT_GT(s.LeadFallbackDeclSuit, 0);
    EXPECT_GT(s.LeadFallbackDeclNT, 0);
    EXPECT_GT(s.LeadFallbackDefSuit, 0);
    EXPECT_GT(s.LeadFallbackDefNT, 0);

    std::ostringstream out, err;
    const char* args[] = {"kestrix-auto", "--seed", "7", "--deals", "80"};
    EXPECT_EQ(RunAutoDriver(5, args, out, err), 0) << err.str();
    std::ostringstream want;
    want << "card guard " << s.CardGuardActivations << " (opening " << s.CardGuardOpening << ", lead "
         << s.CardGuardLead << ", second " << s.CardGuardSecond << ", third " << s.CardGuardThird << ", fourth "
         << s.CardGuardFourth << "), card fallback " << s.CardFallbackLead + s.CardFallbackFollow << " (lead "
         << s.CardFallbackLead << ", follow " << s.CardFallbackFollow << "), lead fallback "
         << s.CardFallbackLead << " (declarer suit " << s.LeadFallbackDeclSuit << ", declarer notrump "
         << s.LeadFallbackDeclNT << ", defence suit " << s.LeadFallbackDefSuit << ", defence notrump "
         << s.LeadFallbackDefNT << "), logic errors 0";
    EXPECT_NE(err.str().find(want.str()), std::string::npos) << err.str();
}
