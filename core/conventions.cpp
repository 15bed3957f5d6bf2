#include "core/conventions.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <cstdio>
#include <cstdlib>

#include "core/sides.h"
#include "core/state.h"
#include "core/prefs.h"
#include "core/alert_flags.h"

namespace kestrix {

namespace {

struct ConvKey {
    std::string_view Key;
    std::uint8_t TPrefsRec::*Own;
    std::uint8_t TPrefsRec::*Enemy;
};

#define KX_CONV(name) {#name, &TPrefsRec::name, &TPrefsRec::Enemy##name}

// The conventions either card can switch, by key name.
constexpr ConvKey kConvKeys[] = {
    KX_CONV(Jacoby2NT),     KX_CONV(RKCF),         KX_CONV(Michaels2HigherF),
    KX_CONV(T12_14),        KX_CONV(T15_17),       KX_CONV(T16_18),
    KX_CONV(BlackWoodF),    KX_CONV(GerberF),      KX_CONV(VelInvMinorR),
    KX_CONV(JTBF),          KX_CONV(MajOnly),      KX_CONV(ModernTkOutResponseF),
    KX_CONV(TwoWeakBidF),   KX_CONV(TwoStrongBidF), KX_CONV(int_OvercallF),
    KX_CONV(weak_OvercallF), KX_CONV(MichaelsCueBF), KX_CONV(NwMinorF),
    KX_CONV(Forcing1NTF),   KX_CONV(DruryF),       KX_CONV(SplinterF),
    KX_CONV(NegDblF),       KX_CONV(SupportDbF),   KX_CONV(LmtRF),
    KX_CONV(HelpSuitGF),    KX_CONV(LebensohlF),   KX_CONV(NaturalF),
    KX_CONV(LandyF),        KX_CONV(RpstraF),      KX_CONV(BeckerF),
    KX_CONV(AstroF),        KX_CONV(BrozelF),      KX_CONV(D_O_N_TF),
    KX_CONV(CappellettiF),  KX_CONV(RevSignF),     KX_CONV(Transf_overF),
    KX_CONV(AmStdF),        KX_CONV(ACOLF),        KX_CONV(BenjF),
    KX_CONV(HerbF),
};

#undef KX_CONV

static_assert(sizeof(kConvKeys) / sizeof(kConvKeys[0]) == 40);

// The keys by a hash of their length and three letters, in a table of
// open slots built when the program is compiled: the rules ask hundreds of
// times a deal, and a lookup now costs a slot or two and one comparison.
constexpr std::size_t kKeySlots = 128;

constexpr std::size_t KeyHash(std::string_view k)
{
    auto at = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(k[i])); };
    return (k.size() * 11 + at(0) * 3 + at(k.size() > 1 ? 1 : 0) * 2 + at(k.size() - 1) * 11) % kKeySlots;
}

constexpr std::array<std::int8_t, kKeySlots> kKeyTable = [] {
    std::array<std::int8_t, kKeySlots> t{};
    t.fill(-1);
    for (std::size_t i = 0; i < std::size(kConvKeys); ++i) {
        std::size_t h = KeyHash(kConvKeys[i].Key);
        while (t[h] >= 0) h = (h + 1) % kKeySlots;
        t[h] = static_cast<std::int8_t>(i);
    }
    return t;
}();

const ConvKey& FindKey(std::string_view key)
{
    if (!key.empty())
        for (std::size_t h = KeyHash(key);; h = (h + 1) % kKeySlots) {
            const int i = kKeyTable[h];
            if (i < 0) break;
            const std::string_view k = kConvKeys[i].Key;
            // The linker merges equal literals, so the key named at a rule is
            // mostly the table's own text: then no letters need comparing.
            if ((k.data() == key.data() && k.size() == key.size()) || k == key) return kConvKeys[i];
        }
    std::fprintf(stderr, "kestrix: unknown convention key \"%.*s\"\n", static_cast<int>(key.size()), key.data());
    std::abort();
}

} // namespace

TPrefsRec ConvCards;

void StartDealConventions() { ConvCards = Prefs; }

bool OwnCardConvOn(std::string_view key) { return ConvCards.*(FindKey(key).Own) != 0; }

bool EnemyCardConvOn(std::string_view key) { return ConvCards.*(FindKey(key).Enemy) != 0; }

bool IsConvOn(std::string_view key)
{
    if (BidSeat == 1 || BidSeat == 3) return OwnCardConvOn(key);
    if (BidSeat == 2 || BidSeat == 4) return EnemyCardConvOn(key);
    return false;
}

bool IsEnemyConvOn(std::string_view key)
{
    if (BidSeat == 1 || BidSeat == 3) return EnemyCardConvOn(key);
    if (BidSeat == 2 || BidSeat == 4) return OwnCardConvOn(key);
    return false;
}

void SwitchSideToGerber()
{
    TSlamConvSaveRec& s = SlamConvSave;
    if (BidSeat == 1 || BidSeat == 3) {
        s.SplinterF = ConvCards.SplinterF;
        s.RKCF = ConvCards.RKCF;
        s.BkWdEnabledF = ConvCards.BkWdEnabledF;
        s.GerberF = ConvCards.GerberF;
        s.BlackWoodF = ConvCards.BlackWoodF;
        ConvCards.SplinterF = 0;
        ConvCards.SlamAsLoadedF = 0;
        ConvCards.BlackWoodF = 0;
        ConvCards.GerberF = 1;
        ConvCards.BkWdEnabledF = 0;
        GerberAsker = BidLetter;
        s.SwitchedNS = true;
        if (SideAgreedSuit() == 'b') ConvCards.RKCF = 0;
    } else if (BidSeat == 2 || BidSeat == 4) {
        s.EnemySplinterF = ConvCards.EnemySplinterF;
        s.EnemyRKCF = ConvCards.EnemyRKCF;
        s.EnemyBkWdEnabledF = ConvCards.EnemyBkWdEnabledF;
        s.EnemyGerberF = ConvCards.EnemyGerberF;
        s.EnemyBlackWoodF = ConvCards.EnemyBlackWoodF;
        ConvCards.EnemySplinterF = 0;
        ConvCards.EnemySlamAsLoadedF = 0;
        ConvCards.EnemyBlackWoodF = 0;
        ConvCards.EnemyGerberF = 1;
        ConvCards.EnemyBkWdEnabledF = 0;
        GerberAsker = BidLetter;
        s.SwitchedEW = true;
        // North-South's agreed strain decides here: the East-West ask keeps
        // key cards only when North-South have agreed a strain.
        if (OppAgreedSuit() == 'b') ConvCards.EnemyRKCF = 0;
    } else {
        return;
    }
    if (Prefs.AGerbF) GerberAlert = true;
}

void RestoreSlamConvs()
{
    TSlamConvSaveRec& s = SlamConvSave;
    if (s.SwitchedNS) {
        ConvCards.BlackWoodF = s.BlackWoodF;
        ConvCards.SplinterF = s.SplinterF;
        ConvCards.GerberF = s.GerberF;
        ConvCards.BkWdEnabledF = s.BkWdEnabledF;
        ConvCards.RKCF = s.RKCF;
        s.SwitchedNS = false;
        GerberAlert = false;
    }
    if (s.SwitchedEW) {
        ConvCards.EnemyBlackWoodF = s.EnemyBlackWoodF;
        ConvCards.EnemySplinterF = s.EnemySplinterF;
        ConvCards.EnemyGerberF = s.EnemyGerberF;
        ConvCards.EnemyBkWdEnabledF = s.EnemyBkWdEnabledF;
        ConvCards.EnemyRKCF = s.EnemyRKCF;
        s.SwitchedEW = false;
        GerberAlert = false;
    }
    GerberAsker = 'b';
}

} // namespace kestrix
