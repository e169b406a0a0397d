#!/usr/bin/env python3
# The quote layout worked from the sizing rules alone, for the number of lines each dialogue line
# wraps to (195 twips a wrapped line): band tops and heights, the answer field's top, each line's
# top, the content panel's height and the scroll maximum. Written from the rules, never from
# window/layout.cpp, so that the figures it prints can judge that code.
# Usage: layoutmodel.py NAME W H COUNTS  (COUNTS: 44 numbers, comma-separated, line 1 first)
import sys

# Lines per quote: quote 3 has five, 7 and 15 four, 26 three, 2 and 8 two, every other one.
LINES = {3: 5, 7: 4, 15: 4, 26: 3, 2: 2, 8: 2}
line_quote = [0]
for q in range(1, 31):
    line_quote += [q] * LINES.get(q, 1)
line_quote += [0]
assert len(line_quote) == 46

def half_even(x):
    return round(x)  # Python rounds halves to even

def layout(W, H, counts, line_height=195):
    V = W - 585
    viewport = H - 1320
    heights = [None] + [c * line_height for c in counts]
    pfx_top = [None] * 45
    band_top = [None] * 31
    band_h = [None] * 31
    txt_top = [None] * 31
    block = 0
    band_top[1] = 150
    for i in range(1, 46):
        q, p = line_quote[i], line_quote[i - 1]
        if i > 1 and q != p:
            band_h[p] = block + 90
            block = 0
            txt_top[p] = (band_h[p] - 225) / 2 + band_top[p] + 15
        if i < 45:
            pfx_top[i] = 90 if i == 1 else pfx_top[i - 1] + heights[i - 1] + 30
            block = half_even(block + heights[i] + 30)
            if q != p:
                if i > 1:
                    band_top[q] = band_top[p] + band_h[p] + 30
                pfx_top[i] += 120
    panel = band_top[30] + band_h[30] + 90
    return dict(bands=[(band_top[q], band_h[q], txt_top[q]) for q in range(1, 31)],
                lines=pfx_top[1:], panel=panel, maximum=half_even(panel - viewport))

if __name__ == "__main__":
    # Self-check against the worked example of uniform one-line labels at 13410 x 10410.
    r = layout(13410, 10410, [1] * 44)
    assert r["bands"][0] == (150, 315, 210) and r["lines"][0] == 210
    assert r["bands"][1] == (495, 540, 667.5) and r["lines"][1:3] == [555, 780]
    assert r["bands"][2][:2] == (1065, 1215) and r["lines"][3:8] == [1125, 1350, 1575, 1800, 2025]
    assert r["bands"][29][0] == 13305 and r["panel"] == 13710 and r["maximum"] == 4620
    # The row of sizing_test.cpp's ShippedLayoutAt table for one window size.
    name, W, H = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    counts = [int(c) for c in sys.argv[4].split(",")]
    assert len(counts) == 44
    r = layout(W, H, counts)
    g = lambda x: "%g" % x
    print('ShippedLayout{"%s", %d, %d,' % (name, W, H))
    print("    {" + ", ".join(map(str, counts)) + "},")
    print("    {{" + ", ".join("{%s, %s, %s}" % tuple(map(g, b)) for b in r["bands"]) + "}},")
    print("    {" + ", ".join(map(g, r["lines"])) + "},")
    print("    %s, %d}" % (g(r["panel"]), r["maximum"]))
