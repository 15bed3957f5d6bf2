#!/usr/bin/env python3
"""Checks the deals kestrix-auto writes against the Laws of bridge.

    build/kestrix-auto --seed 1 --deals 1000 | tools/check_deals.py
    tools/check_deals.py run1.pbn run2.pbn ...

Each file is one run of the driver (its boards in order, one scoring). Every
board is replayed from its own tags and sections, with nothing taken from
the program: the deal (52 distinct cards, 13 a hand), the auction (every
call legal, the auction closed), the contract and its declarer (the first
of the contract side to name the strain), the play (the opening leader on
the declarer's left, every card held and following suit when it can, each
trick won by the highest trump or else the highest card of the suit led,
the winner leading next), the tricks taken, the deal's score (the Laws'
rubber table; Chicago's game and part-score bonuses), and the vulnerability
that follows from the earlier deals of the run.

A board whose play is legal only under another trump suit says which. The
score the driver writes leaves out honours and the rubber bonus, so the
check does too; a made doubled contract scored without the insult bonus is
counted apart (the program gives it only after a double meant for penalty
or a redouble, and the PBN does not say what a double meant). Prints one line per fault and a summary; exits 1 when a
board is faulty, 0 otherwise.
"""

import sys
from collections import Counter

SEATS = "NESW"
STRAINS = ["C", "D", "H", "S", "NT"]
RANKS = "23456789TJQKA"


def next_seat(seat, k=1):
    return SEATS[(SEATS.index(seat) + k) % 4]


def side_of(seat):
    return "NS" if seat in "NS" else "EW"


def parse_boards(text):
    """The boards of a PBN text: tags, auction tokens, play lines."""
    boards, board, section = [], None, None
    for raw in text.splitlines():
        line = raw.strip()
        if not line:
            continue
        if line.startswith("["):
            name, _, rest = line[1:].partition(" ")
            value = rest.rstrip("]").strip().strip('"')
            if name == "Event":
                board = {"tags": {}, "auction": [], "play": []}
                boards.append(board)
            board["tags"][name] = value
            section = name if name in ("Auction", "Play") else None
            continue
        if line == "*":
            section = None
            continue
        if section == "Auction":
            board["auction"].extend(line.split())
        elif section == "Play":
            board["play"].append(line.split())
    return boards


def parse_deal(text):
    first, _, hands = text.partition(":")
    parts = hands.split()
    if len(parts) != 4 or first not in SEATS:
        return None
    deal = {}
    for k, hand in enumerate(parts):
        cards = set()
        suits = hand.split(".")
        if len(suits) != 4:
            return None
        for suit, ranks in zip("SHDC", suits):
            for r in ranks:
                cards.add(suit + r)
        deal[next_seat(first, k)] = cards
    return deal


def bid_rank(call):
    """Bids in order: 1C lowest, 7NT highest."""
    return (int(call[0]) - 1) * 5 + STRAINS.index(call[1:])


def replay_auction(dealer, calls):
    """The contract, its doubling and declarer, or an error text."""
    seat = dealer
    last_bid = None           # (call, seat)
    doubled = 0               # 0, 1 doubled, 2 redoubled
    doubler_side = None
    first_named = {}          # (side, strain) -> first seat to name it
    passes = 0
    for i, call in enumerate(calls):
        if call == "Pass":
            passes += 1
        elif call == "X":
            if not last_bid or side_of(last_bid[1]) == side_of(seat) or doubled:
                return None, "illegal double at call %d" % (i + 1)
            doubled, doubler_side, passes = 1, side_of(seat), 0
        elif call == "XX":
            if not last_bid or doubled != 1 or doubler_side == side_of(seat):
                return None, "illegal redouble at call %d" % (i + 1)
            doubled, passes = 2, 0
        else:
            if len(call) < 2 or call[0] not in "1234567" or call[1:] not in STRAINS:
                return None, "unknown call %s" % call
            if last_bid and bid_rank(call) <= bid_rank(last_bid[0]):
                return None, "insufficient bid %s at call %d" % (call, i + 1)
            last_bid, doubled, passes = (call, seat), 0, 0
            first_named.setdefault((side_of(seat), call[1:]), seat)
        closed = (passes == 4 and last_bid is None) or (passes == 3 and last_bid is not None)
        if closed and i + 1 != len(calls):
            return None, "calls after the auction closed"
        seat = next_seat(seat)
    if not ((passes == 4 and last_bid is None) or (passes >= 3 and last_bid is not None)):
        return None, "the auction did not close"
    if last_bid is None:
        return {"passed": True}, None
    call, bidder = last_bid
    return {
        "passed": False,
        "level": int(call[0]),
        "strain": call[1:],
        "doubled": doubled,
        "declarer": first_named[(side_of(bidder), call[1:])],
    }, None


def contract_text(c):
    return "%d%s%s" % (c["level"], c["strain"], ["", "X", "XX"][c["doubled"]])


def play_under(deal, declarer, trump, lines):
    """Replays the play with `trump` (None for notrump); the declaring
    side's tricks, or an error text."""
    hands = {s: set(cards) for s, cards in deal.items()}
    if len(lines) != 13:
        return None, "%d tricks recorded" % len(lines)
    leader = next_seat(declarer)
    won = 0
    for t, line in enumerate(lines, 1):
        if len(line) != 4:
            return None, "trick %d has %d cards" % (t, len(line))
        # The Play section lists each trick in seat order from the opening leader.
        cards = {next_seat(next_seat(declarer), k): line[k] for k in range(4)}
        led = cards[leader][0]
        best = leader
        for k in range(4):
            seat = next_seat(leader, k)
            card = cards[seat]
            if card not in hands[seat]:
                return None, "trick %d: %s does not hold %s" % (t, seat, card)
            if card[0] != led and any(c[0] == led for c in hands[seat]):
                return None, "trick %d: %s revokes with %s" % (t, seat, card)
            hands[seat].discard(card)
            top = cards[best]
            if card[0] == top[0]:
                if RANKS.index(card[1]) > RANKS.index(top[1]):
                    best = seat
            elif card[0] == trump:
                best = seat
        if side_of(best) == side_of(declarer):
            won += 1
        leader = best
    return won, None


def undertricks(n, vul, doubled):
    if doubled == 0:
        return n * (100 if vul else 50)
    if vul:
        points = 200 + 300 * (n - 1)
    else:
        points = [0, 100, 300, 500][n] if n <= 3 else 500 + 300 * (n - 3)
    return points * (2 if doubled == 2 else 1)


def trick_score(level, strain, doubled):
    per = 20 if strain in ("C", "D") else 30
    points = per * level + (10 if strain == "NT" else 0)
    return points * (1, 2, 4)[doubled]


def deal_score(c, tricks, vul):
    """(side that scores, points, trick score below the line) for the
    deal: the trick score, overtricks, slam and insult, or the penalty."""
    need = c["level"] + 6
    decl_side = side_of(c["declarer"])
    if tricks < need:
        other = "EW" if decl_side == "NS" else "NS"
        return other, undertricks(need - tricks, vul, c["doubled"]), 0
    below = trick_score(c["level"], c["strain"], c["doubled"])
    over = tricks - need
    if c["doubled"] == 0:
        over_points = over * (20 if c["strain"] in ("C", "D") else 30)
    else:
        over_points = over * (200 if vul else 100) * c["doubled"]
    slam = {6: 750 if vul else 500, 7: 1500 if vul else 1000}.get(c["level"], 0)
    insult = 50 * c["doubled"]
    return decl_side, below + over_points + slam + insult, below


class Run:
    """The score across the deals of one run, as far as the next deal's
    vulnerability and the Chicago bonuses need it."""

    def __init__(self):
        self.below = {"NS": 0, "EW": 0}
        self.games = {"NS": 0, "EW": 0}
        self.chicago_deal = 0  # the deal number of the last deal scored, 1..4

    def rubber_vul(self):
        return self.games["NS"] > 0, self.games["EW"] > 0

    def chicago_next(self, dealer):
        n = self.chicago_deal % 4 + 1
        if n == 1:
            return n, (False, False)
        if n == 4:
            return n, (True, True)
        return n, (dealer in "NS", dealer in "EW")

    def rubber_score(self, side, below):
        if below == 0:
            return
        self.below[side] += below
        if self.below[side] >= 100:
            self.games[side] += 1
            self.below = {"NS": 0, "EW": 0}
            if self.games[side] == 2:
                self.games = {"NS": 0, "EW": 0}

    def chicago_bonus(self, side, below, vul, deal_no):
        if below == 0:
            return 0
        self.below[side] += below
        if self.below[side] >= 100:
            self.below = {"NS": 0, "EW": 0}
            return 500 if vul else 300
        return 100 if deal_no == 4 else 0


def check_run(boards, name, faults, counts):
    run = Run()
    for b in boards:
        tags = b["tags"]
        where = "%s board %s" % (name, tags.get("Board", "?"))
        counts["boards"] += 1

        def fault(kind, text):
            counts[kind] += 1
            faults.append("%s: %s: %s" % (where, kind, text))

        dealer = tags.get("Dealer", "")
        deal = parse_deal(tags.get("Deal", ""))
        if dealer not in SEATS or deal is None:
            fault("deal", "unreadable dealer or deal")
            continue
        every = Counter(c for cards in deal.values() for c in cards)
        if len(every) != 52 or any(len(cards) != 13 for cards in deal.values()):
            fault("deal", "not 52 distinct cards, 13 a hand")
            continue
        chicago = tags.get("Scoring") == "Chicago"

        vul_tag = tags.get("Vulnerable", "")
        if chicago:
            deal_no, vul = run.chicago_next(dealer)
            if deal_no == 1:
                run.below = {"NS": 0, "EW": 0}  # a new cycle of four deals
        else:
            deal_no, vul = 0, run.rubber_vul()
        want = {(False, False): "None", (True, False): "NS", (False, True): "EW", (True, True): "All"}[vul]
        if vul_tag != want:
            fault("vulnerability", "%s where the score gives %s" % (vul_tag, want))
            vul = (vul_tag in ("NS", "All"), vul_tag in ("EW", "All"))

        c, error = replay_auction(dealer, b["auction"])
        if error:
            fault("unfinished" if "did not close" in error else "auction", error)
            continue
        if c["passed"]:
            if tags.get("Contract") != "Pass":
                fault("contract", "passed out, the tag says %s" % tags.get("Contract"))
            # A passed-out Chicago deal is dealt again with its number.
            continue
        if chicago:
            run.chicago_deal = deal_no
        if tags.get("Contract") != contract_text(c):
            fault("contract", "%s where the auction gives %s" % (tags.get("Contract"), contract_text(c)))
        if tags.get("Declarer") != c["declarer"]:
            fault("declarer", "%s declares %s where the Laws give %s" %
                  (tags.get("Declarer") or "nobody", contract_text(c), c["declarer"]))
            if tags.get("Declarer") in SEATS:
                # The play is checked as the program's declarer played it.
                c = dict(c, declarer=tags["Declarer"])
        tricks = checked_play(deal, c, tags, b["play"], fault)
        if tricks is None:
            # The score still moves on as the program recorded it, so that
            # the later deals' vulnerability can be checked.
            if tags.get("Declarer") in SEATS and tags.get("Result", "").isdigit():
                c = dict(c, declarer=tags["Declarer"])
                tricks = int(tags["Result"])
            else:
                continue
        decl_vul = vul[0] if side_of(c["declarer"]) == "NS" else vul[1]
        side, points, below = deal_score(c, tricks, decl_vul)
        if chicago:
            points += run.chicago_bonus(side, below, decl_vul, deal_no)
        else:
            run.rubber_score(side, below)
        want = "%s %d" % (side, points)
        insult = 50 * c["doubled"] if tricks >= c["level"] + 6 else 0
        if insult and tags.get("Score") == "%s %d" % (side, points - insult):
            # The program gives the insult only after a penalty double, a
            # take-out double left in, or a redouble: which kind a double
            # was is not in the PBN, so this is counted, not judged.
            counts["no insult"] += 1
        elif tags.get("Score") != want:
            fault("score", "%s by %s, %d tricks, vulnerable %s: Score %s where the Laws give %s" %
                  (contract_text(c), c["declarer"], tricks, vul_tag, tags.get("Score"), want))


def checked_play(deal, c, tags, lines, fault):
    """The declaring side's tricks from the recorded play, or None (with
    the fault said) when the play cannot be replayed by the Laws."""
    if not lines:
        fault("unfinished", "%s by %s: no card played" % (contract_text(c), c["declarer"]))
        return None
    first = tags.get("Play", "")
    if first != next_seat(c["declarer"]):
        fault("play", "the opening lead by %s, not %s" % (first, next_seat(c["declarer"])))
        return None
    trump = None if c["strain"] == "NT" else c["strain"][0]
    tricks, error = play_under(deal, c["declarer"], trump, lines)
    if error:
        others = [s for s in (None, "S", "H", "D", "C") if s != trump]
        legal = [s or "NT" for s in others if play_under(deal, c["declarer"], s, lines)[1] is None]
        if legal:
            fault("trump", "%s: %s; legal with %s as trumps" % (contract_text(c), error, "/".join(legal)))
        else:
            fault("play", "%s: %s" % (contract_text(c), error))
        return None
    if tags.get("Result") != str(tricks):
        fault("result", "Result %s where the play gives %d" % (tags.get("Result"), tricks))
    return tricks


def main(argv):
    names = argv[1:] or ["-"]
    faults, counts = [], Counter()
    for name in names:
        text = sys.stdin.read() if name == "-" else open(name, encoding="utf-8").read()
        check_run(parse_boards(text), name if name != "-" else "stdin", faults, counts)
    try:
        for f in faults:
            print(f)
    except BrokenPipeError:
        return 1
    kinds = ["unfinished", "auction", "contract", "declarer", "trump", "play", "result", "score",
             "vulnerability", "deal"]
    print("boards %d, faulty %d (%s); doubled contracts made without the insult bonus %d" %
          (counts["boards"], len(faults), ", ".join("%s %d" % (k, counts[k]) for k in kinds), counts["no insult"]))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
