#include "bidding/dispatch/acol_nt_range.h"

#include <array>
#include <cstdint>

namespace kestrix {

namespace {

using Bytes = std::array<std::uint8_t, 3>;

struct RangeMemory {
    bool Active = false;
    Bytes User{};     // what the user had ticked
    Bytes Written{};  // what the last rewrite left
};

RangeMemory OwnMemory, EnemyMemory;

struct RangeRefs {
    std::uint8_t TPrefsRec::*T12;
    std::uint8_t TPrefsRec::*T15;
    std::uint8_t TPrefsRec::*T16;
};

constexpr RangeRefs kOwn{&TPrefsRec::T12_14, &TPrefsRec::T15_17, &TPrefsRec::T16_18};
constexpr RangeRefs kEnemy{&TPrefsRec::EnemyT12_14, &TPrefsRec::EnemyT15_17, &TPrefsRec::EnemyT16_18};

Bytes Read(const TPrefsRec& rec, const RangeRefs& r) { return {rec.*r.T12, rec.*r.T15, rec.*r.T16}; }

void Write(TPrefsRec& rec, const RangeRefs& r, const Bytes& b)
{
    rec.*r.T12 = b[0];
    rec.*r.T15 = b[1];
    rec.*r.T16 = b[2];
}

} // namespace

void SetAcolNTRange(bool vul)
{
    const bool ns = BidSeat == 1 || BidSeat == 3;
    const bool ew = BidSeat == 2 || BidSeat == 4;
    if (!ns && !ew) return;
    const RangeRefs& refs = ns ? kOwn : kEnemy;
    RangeMemory& mem = ns ? OwnMemory : EnemyMemory;
    const Bytes now = Read(Prefs, refs);
    if (!mem.Active || now != mem.Written) {
        mem.User = now;
        mem.Active = true;
    }
    Bytes b{};
    if (!vul) {
        b = {1, 0, 0};
    } else {
        const std::string& key = ns ? Prefs.NTRangeKey : Prefs.EnemyNTRangeKey;
        b = key == "T16_18" ? Bytes{0, 0, 1} : Bytes{0, 1, 0};
    }
    Write(Prefs, refs, b);
    mem.Written = b;
}

void RestoreUserNTRange(TPrefsRec& rec)
{
    if (OwnMemory.Active && Read(rec, kOwn) == OwnMemory.Written) Write(rec, kOwn, OwnMemory.User);
    if (EnemyMemory.Active && Read(rec, kEnemy) == EnemyMemory.Written) Write(rec, kEnemy, EnemyMemory.User);
}

void ResetAcolNTRangeMemory()
{
    OwnMemory = RangeMemory{};
    EnemyMemory = RangeMemory{};
}

} // namespace kestrix
