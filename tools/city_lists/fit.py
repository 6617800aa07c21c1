"""Fits a sorted city list to fixed figures: named entries at fixed positions, copies, quotas.

Candidates come with a score (population); every segment between two fixed points of the
sorted order is filled with the best-scored candidates that sort inside it, then swaps inside
segments move global counts toward their targets without moving any fixed point.
"""
import sys


class Fit:
    def __init__(self, total, pool, forced, copies, anchors, bounds=(), keep=lambda w: True):
        # pool: {word: score}; forced: words that must stand; copies: {word: n};
        # anchors: {word: 1-based position of its first copy}; bounds: (key, count before key).
        self.total = total
        self.copies = dict(copies)
        self.forced = set(forced) | set(anchors) | set(copies)
        self.pool = {w: s for w, s in pool.items() if keep(w) or w in self.forced}
        for w in self.forced:
            self.pool.setdefault(w, 0)
        # A fixed point is (key, entries sorting strictly below key).
        points = [(w, p - 1) for w, p in anchors.items()] + list(bounds)
        points.sort()
        for (a, pa), (b, pb) in zip(points, points[1:]):
            assert pa <= pb, ("fixed points out of order", a, b)
        self.points = points

    def n(self, w):
        return self.copies.get(w, 1)

    def solve(self):
        words = sorted(self.pool)
        chosen = set()
        # Segments: [lo, hi) by key, with the count of entries they must hold.
        edges = [("", 0)] + self.points + [("\uffff", self.total)]
        self.segments = []
        for (lo, clo), (hi, chi) in zip(edges, edges[1:]):
            inside = [w for w in words if lo <= w < hi]
            need = chi - clo
            must = [w for w in inside if w in self.forced]
            have = sum(self.n(w) for w in must)
            if have > need:
                raise ValueError(f"segment {lo!r}..{hi!r}: {have} forced > {need}")
            rest = sorted((w for w in inside if w not in self.forced),
                          key=lambda w: -self.pool[w])
            pick = list(must)
            for w in rest:
                if have >= need:
                    break
                if have + self.n(w) <= need:
                    pick.append(w)
                    have += self.n(w)
            if have != need:
                raise ValueError(f"segment {lo!r}..{hi!r}: only {have} of {need}")
            chosen.update(pick)
            self.segments.append((lo, hi, inside))
        self.chosen = chosen
        return self

    def swap_toward(self, measure, target, tolerance=0, rounds=10000):
        """Swaps an unforced chosen word for an unchosen one of its segment while that brings
        measure(list) closer to target; measure returns a number."""
        for _ in range(rounds):
            now = measure(self.entries())
            if abs(now - target) <= tolerance:
                return now
            best = None
            for lo, hi, inside in self.segments:
                ins = [w for w in inside if w in self.chosen and w not in self.forced]
                outs = [w for w in inside if w not in self.chosen and self.n(w) == 1]
                if not ins or not outs:
                    continue
                for a in sorted(ins, key=lambda w: self.pool[w])[:60]:
                    for b in sorted(outs, key=lambda w: -self.pool[w])[:60]:
                        delta = measure([b]) - measure([a])
                        after = now + delta
                        if abs(after - target) < abs(now - target):
                            cost = self.pool[a] - self.pool[b]
                            if best is None or (abs(after - target), cost) < best[0]:
                                best = ((abs(after - target), cost), a, b)
            if best is None:
                return now
            self.chosen.discard(best[1])
            self.chosen.add(best[2])
        return measure(self.entries())

    def entries(self):
        out = []
        for w in sorted(self.chosen):
            out.extend([w] * self.n(w))
        return out


def write_inc(path, entries):
    with open(path, "w", encoding="utf-8") as f:
        for e in entries:
            f.write('u"' + e + '",\n')


def report(*args, **kwargs):
    print(*args, file=sys.stderr, **kwargs)
