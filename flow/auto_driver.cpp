#include "flow/auto_driver.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <streambuf>
#include <iostream>

#include "core/evaluation.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "flow/auction_loop.h"
#include "flow/card_commit.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "flow/game_loop.h"
#include "flow/user_card_turn.h"
#include "platform/headless/headless_platform.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool ParseAutoArgs(int argc, const char* const* argv, AutoOptions& opts, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string("missing value after ") + name;
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--seed") {
            const char* v = value("--seed");
            if (!v) return false;
            // Digits only: no sign, and nothing beyond the largest seed
            // (which would otherwise wrap round to a smaller one).
            std::uint64_t seed = 0;
            bool ok = *v != '\0';
            for (const char* c = v; ok && *c; ++c) {
                ok = *c >= '0' && *c <= '9';
                if (ok) seed = seed * 10 + static_cast<std::uint64_t>(*c - '0');
                ok = ok && seed <= kMaxAutoSeed;
            }
            if (!ok) {
                error = "--seed takes a whole number from 0 to " + std::to_string(kMaxAutoSeed);
                return false;
            }
            opts.Seed = seed;
        } else if (a == "--deals") {
            const char* v = value("--deals");
            if (!v) return false;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            if (!*v || *end || n < 1 || n > 10000000) { error = "--deals takes a number from 1 up"; return false; }
            opts.Deals = static_cast<int>(n);
        } else if (a == "--fingerprint") {
            opts.Fingerprint = true;
        } else if (a == "--scoring") {
            const char* v = value("--scoring");
            if (!v) return false;
            std::string s = v;
            if (s == "rubber") opts.Chicago = false;
            else if (s == "chicago") opts.Chicago = true;
            else { error = "--scoring takes rubber or chicago"; return false; }
        } else {
            error = "unknown argument " + a;
            return false;
        }
    }
    return true;
}

void AutoWaitHook(WaitKind kind)
{
    if (kind == WaitKind::Card) {
        // South's card (and North's when North-South declare) as the
        // Hint command would play it.
        if (!QuitAuctionF && !QuitDealF) PlayHintCard();
        return;
    }
    // South calls as the Hint command would have it call.
    if (kind == WaitKind::Call && !HumanCallDoneF) MakeSouthHintCall();
}

void PrepareAutoRun(const AutoOptions& opts)
{
    auto* hp = dynamic_cast<HeadlessPlatform*>(&Plat());
    if (hp) {
        hp->SetWaitHook(AutoWaitHook);
        hp->SetDefaultChoice("AllPass", 0);  // Continue
        hp->SetUltimatumAnswer(true);
    }
    Prefs.Chicago = opts.Chicago ? 1 : 0;
    Prefs.NY = 0;
    ResetRunState();
}

// The play and the score of the deal just ended, as the play left them.
static void RecordPlay(DealRecord& rec)
{
    if (AllTricks.Winner[13] == 0 || Auction.DeclarerSeat < 1 || Auction.DeclarerSeat > 4) return;
    rec.DeclarerSeat = Auction.DeclarerSeat;
    for (i32 t = 1; t <= 13; ++t)
        for (i32 p = 1; p <= 4; ++p) rec.Play.push_back(AllTricks.Tricks[t][p]);
    i32 ns = 0;
    for (i32 t = 1; t <= 13; ++t)
        if (AllTricks.Winner[t] == 1 || AllTricks.Winner[t] == 3) ++ns;
    rec.DeclarerTricks = (rec.DeclarerSeat == 1 || rec.DeclarerSeat == 3) ? ns : 13 - ns;
    if (LastDealScoreSide == 1 || LastDealScoreSide == 2)
        rec.Score = std::string(LastDealScoreSide == 1 ? "NS " : "EW ") + std::to_string(LastDealScorePoints);
}

DealRecord RunOneDeal(int board)
{
    DealRecord rec;
    rec.Board = board;
    rec.Chicago = Prefs.Chicago != 0;
    auto* hp = dynamic_cast<HeadlessPlatform*>(&Plat());
    const int ultimatumsBefore = hp ? hp->ultimatums : 0;

    QuitDealF = false;
    QuitAuctionF = false;
    StartGame();
    rec.Dealer = Auction.Dealer;
    rec.VulNS = Auction.VulNS;
    rec.VulEW = Auction.VulEW;
    rec.Hands = DealtHands;

    RunAuction();

    rec.Calls = AuctionCalls;
    const int end = AuctionEndState(rec.Calls);
    rec.PassedOut = end == 1;
    if (end == 2) ContractFromCalls(rec.Calls, rec.Contract, rec.DeclarerSeat);
    RecordPlay(rec);
    const bool ultimatum = hp && hp->ultimatums != ultimatumsBefore;
    rec.Completed = end != 0 && !ultimatum;
    // Until the hand-result window exists, nothing else ends the first deal
    // of the run: the next deal is no longer the run's first.
    JustStartedF = false;
    return rec;
}

AutoSummary RunAutoDeals(const AutoOptions& opts, std::ostream& pbn)
{
    AutoSummary s;
    s.DealsRequested = opts.Deals;
    HeadlessPlatform& hp = UseHeadlessPlatform(opts.Seed);
    // Nobody reads the table of a driven run: nothing is drawn on it.
    hp.SetRecording(false);
    PrepareAutoRun(opts);
    const long guardBefore = CallGuardCount;
    const std::array<long, kGuardRoundBuckets> byRoundBefore = CallGuardByRound;
    const long cardGuardBefore = CardGuardActivations;
    const TCardGuardCounts byPosBefore = CardGuardByPosition;
    const TCardFallbackCounts fallbackBefore = CardFallbacks;
    for (int board = 1; board <= opts.Deals; ++board) {
        DealRecord rec = RunOneDeal(board);
        errno = 0;
        if (board > 1) pbn << '\n';
        WritePbnDeal(pbn, rec);
        if (!pbn) {
            // Deals nobody can read are not worth playing on.
            s.OutputFailed = true;
            s.OutputErrno = errno;
            break;
        }
        ++s.DealsWritten;
        if (rec.Completed) ++s.DealsCompleted;
        s.Tricks += static_cast<long>(rec.Play.size() / 4);
        if (rec.PassedOut) ++s.AllPassed;
        if (ExitProgramF) break;
    }
    s.CallGuardActivations = CallGuardCount - guardBefore;
    for (std::size_t r = 0; r < s.CallGuardByRound.size(); ++r)
        s.CallGuardByRound[r] = CallGuardByRound[r] - byRoundBefore[r];
    s.CardGuardActivations = CardGuardActivations - cardGuardBefore;
    s.CardGuardOpening = CardGuardByPosition.Opening - byPosBefore.Opening;
    s.CardGuardLead = CardGuardByPosition.Lead - byPosBefore.Lead;
    s.CardGuardSecond = CardGuardByPosition.Second - byPosBefore.Second;
    s.CardGuardThird = CardGuardByPosition.Third - byPosBefore.Third;
    s.CardGuardFourth = CardGuardByPosition.Fourth - byPosBefore.Fourth;
    s.CardFallbackLead = CardFallbacks.Lead() - fallbackBefore.Lead();
    s.CardFallbackFollow = CardFallbacks.Follow - fallbackBefore.Follow;
    s.LeadFallbackDeclSuit = CardFallbacks.LeadDeclSuit - fallbackBefore.LeadDeclSuit;
    s.LeadFallbackDeclNT = CardFallbacks.LeadDeclNT - fallbackBefore.LeadDeclNT;
    s.LeadFallbackDefSuit = CardFallbacks.LeadDefSuit - fallbackBefore.LeadDefSuit;
    s.LeadFallbackDefNT = CardFallbacks.LeadDefNT - fallbackBefore.LeadDefNT;
    s.Ultimatums = hp.ultimatums;
    return s;
}

namespace {

// FNV-1a over the bytes written to it.
class HashingBuf : public std::streambuf {
public:
    std::uint64_t hash = 14695981039346656037ull;

protected:
    int_type overflow(int_type c) override
    {
        if (c != traits_type::eof()) Add(static_cast<unsigned char>(c));
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        for (std::streamsize i = 0; i < n; ++i) Add(static_cast<unsigned char>(s[i]));
        return n;
    }

private:
    void Add(unsigned char b)
    {
        hash ^= b;
        hash *= 1099511628211ull;
    }
};

} // namespace

std::uint64_t BehaviourFingerprint()
{
    HashingBuf buf;
    std::ostream out(&buf);
    for (const bool chicago : {false, true}) {
        for (const std::uint64_t seed : {1, 2, 3}) {
            AutoOptions opts;
            opts.Seed = seed;
            opts.Deals = 300;
            opts.Chicago = chicago;
            RunAutoDeals(opts, out);
            out << '\n';
        }
    }
    out.flush();
    return buf.hash;
}

int RunAutoDriver(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    AutoOptions opts;
    std::string error;
    if (!ParseAutoArgs(argc, argv, opts, error)) {
        err << "kestrix-auto: " << error << "\n"
            << "usage: kestrix-auto --seed S --deals N [--scoring rubber|chicago]\n"
            << "       kestrix-auto --fingerprint\n";
        return 2;
    }
    if (opts.Fingerprint) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(BehaviourFingerprint()));
        out << hex << "\n";
        out.flush();
        return out ? 0 : 3;
    }
    auto t0 = std::chrono::steady_clock::now();
    AutoSummary s = RunAutoDeals(opts, out);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // What is still buffered must reach its file too.
    if (!s.OutputFailed) {
        errno = 0;
        out.flush();
        if (!out) s.OutputFailed = true, s.OutputErrno = errno;
    }
    if (s.OutputFailed) {
        err << "kestrix-auto: the deals could not be written to the output";
        if (s.OutputErrno) err << " (" << std::strerror(s.OutputErrno) << ")";
        err << "; the run stopped after " << s.DealsWritten << " of " << s.DealsRequested << " deals\n";
        return 3;
    }
    err << "deals " << s.DealsCompleted << "/" << s.DealsRequested << ", all-passed " << s.AllPassed
        << ", tricks " << s.Tricks << ", call guard " << s.CallGuardActivations << " (";
    // One bucket per round, the last one gathering the rounds after it.
    for (std::size_t r = 0; r < s.CallGuardByRound.size(); ++r)
        err << (r ? ", r" : "r") << r << (r + 1 == s.CallGuardByRound.size() ? "+ " : " ") << s.CallGuardByRound[r];
    err << "), card guard "
        << s.CardGuardActivations << " (opening " << s.CardGuardOpening << ", lead " << s.CardGuardLead << ", second "
        << s.CardGuardSecond << ", third " << s.CardGuardThird << ", fourth " << s.CardGuardFourth << "), card fallback "
        << s.CardFallbackLead + s.CardFallbackFollow << " (lead " << s.CardFallbackLead << ", follow "
        << s.CardFallbackFollow << "), lead fallback "
        << s.LeadFallbackDeclSuit + s.LeadFallbackDeclNT + s.LeadFallbackDefSuit + s.LeadFallbackDefNT
        << " (declarer suit " << s.LeadFallbackDeclSuit << ", declarer notrump " << s.LeadFallbackDeclNT
        << ", defence suit " << s.LeadFallbackDefSuit << ", defence notrump " << s.LeadFallbackDefNT
        << "), logic errors " << s.Ultimatums << ", "
        << (s.DealsCompleted ? secs / s.DealsCompleted * 1000.0 : 0.0) << " ms/deal\n";
    err.flush();
    // A summary that could not be written (a full disk, a closed pipe) is
    // lost output too; there is nowhere left to say so but the exit code.
    if (!err) return 3;
    return s.DealsCompleted == s.DealsRequested ? 0 : 1;
}

int RunAutoDriver(int argc, const char* const* argv)
{
    const int code = RunAutoDriver(argc, argv, std::cout, std::cerr);
    // The standard output's own buffer is written when the program ends;
    // a failure there is lost output too.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        if (code == 3) return code;
        const int e = errno;
        std::cerr << "kestrix-auto: the deals could not be written to the output";
        if (e) std::cerr << " (" << std::strerror(e) << ")";
        std::cerr << "\n";
        return 3;
    }
    return code;
}

} // namespace kestrix
