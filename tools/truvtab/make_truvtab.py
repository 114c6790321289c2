# Writes data/TRUVTAB.DEF (code page 850, every line ending in LF), the table formats of the
# wall's result tables. Run from the source root: python3 tools/truvtab/make_truvtab.py [dir]
PHI, SIG, TAU = '\u250c', '\u2560', '\u00cd'  # CP850 0xDA, 0xCC, 0xD6: the print list's phi, sigma, tau
def cp(s):
    return s.encode('cp850')

comp = {
 2000: ('u', '[mm]'), 2001: ('w', '[mm]'), 2002: (PHI, '[mrad]'),
 2003: ('N', '[kN/m]'), 2004: ('V', '[kN/m]'), 2005: ('M', '[kNm/m]'),
 2006: ('w', '[mm]'), 2007: ('u', '[mm]'), 2008: (PHI, '[mrad]'),
 2009: ('V', '[kN/m]'), 2010: ('N', '[kN/m]'), 2011: ('M', '[kNm/m]'),
 2012: ('bfx', '[kN/m²]'), 2013: ('bfy', '[kN/m²]'),
 2015: ('ev', '[kN/m²]'), 2016: ('eh', '[kN/m²]'),
 100: ('z', '[m]'), 1000: ('w', '[mm]'), 1001: ('u', '[mm]'), 1002: (PHI, '[mrad]'),
 1003: ('Q', '[kN/m]'), 1004: ('N', '[kN/m]'), 1005: ('M', '[kNm/m]'),
}
steel = [(SIG + 'min', '[MN/m²]'), (SIG + 'max', '[MN/m²]'), (SIG + 'Rd' + '*U', '[MN/m²]'),
         (TAU, '[MN/m²]'), (SIG + 'v', '[MN/m²]'), ('U', '[-]'), ('-', '[-]'), ('-', '[-]'), ('U', '[-]')]
for k in range(9):
    comp[2018 + k] = steel[k]
    comp[2036 + k] = steel[k]
def extreme(c, lo, hi):
    # in extreme rows lo+k is the minimum and hi+k the maximum of component k
    if c >= hi and c < hi + 18:
        n, u = comp[c - hi + lo]; return ('max ' + n, u)
    n, u = comp[c]; return ('min ' + n, u)
def sextreme(c):
    if 1006 <= c <= 1011:
        n, u = comp[c - 6]; return ('max ' + n, u)
    if c == 100: return comp[c]
    n, u = comp[c]; return ('min ' + n, u)

beam = [  # base, title, components
 ('B_DEFORM', 'Verformungen des Schubmittelpunkts', [2000, 2001, 2002]),
 ('B_UI', 'Verschiebungen des Schubmittelpunkts', [2000, 2001]),
 ('B_SCHNI', 'Schnittgrößen im Hauptachsensystem', [2003, 2004, 2005]),
 ('B_VI', 'Schnittkräfte im Hauptachsensystem', [2003, 2004]),
 ('B_MI', 'Momente im Hauptachsensystem', [2005]),
 ('B_BETT', 'Linienbettung des Schubmittelpunkts', [2012, 2013]),
 ('B_EA', 'Resultierende Erddrucklasten', [2016, 2015]),
 ('B_gDEFORM', 'Verformungen der Trägerachse', [2006, 2008]),
 ('B_gUI', 'Verschiebungen der Trägerachse', [2006]),
 ('B_gSCHNI', 'Schnittgrößen der Trägerachse', [2010, 2009, 2011]),
 ('B_gVI', 'Schnittkräfte der Trägerachse', [2010, 2009]),
 ('B_gMI', 'Momente der Trägerachse', [2011]),
 # The steel point's last value repeats its utilisation as the largest of its partial ones; only
 # "max. Ausnutzung" shows it, so that no table has two columns headed U with the same numbers.
 ('B_StahlResult', 'Nachweisergebnisse', [2018, 2019, 2021, 2022, 2020, 2023, 2024, 2025]),
 ('B_StahlSpann', 'Stahlspannungen', [2018, 2019, 2021, 2022]),
 ('B_UALL', 'Ausnutzungen', [2023, 2024, 2025]),
 ('B_LKOM_SCHNI', 'max. Ausnutzung', [2026]),
]
xbeam = [
 ('B_XDEFORM', 'Verformungen des Schubmittelpunkts', [2000, 2001, 2002, 2018, 2019, 2020]),
 ('B_XUI', 'Verschiebungen des Schubmittelpunkts', [2000, 2001, 2018, 2019]),
 ('B_XSCHNI', 'Schnittgrößen im Hauptachsensystem', [2003, 2004, 2005, 2021, 2022, 2023]),
 ('B_LKOM_XSCHNI', 'Schnittgrößen im Hauptachsensystem', [2003, 2004, 2005, 2021, 2022, 2023]),
 ('B_XVI', 'Schnittkräfte im Hauptachsensystem', [2003, 2004, 2021, 2022]),
 ('B_XMI', 'Momente im Hauptachsensystem', [2005, 2023]),
 ('B_XBETT', 'Linienbettung des Schubmittelpunkts', [2012, 2013, 2030, 2031]),
 ('B_XEA', 'Resultierende Erddrucklasten', [2016, 2015, 2034, 2033]),
 ('B_XgDEFORM', 'Verformungen der Trägerachse', [2006, 2008, 2024, 2026]),
 ('B_XgUI', 'Verschiebungen der Trägerachse', [2006, 2024]),
 ('B_XgSCHNI', 'Schnittgrößen der Trägerachse', [2010, 2009, 2011, 2028, 2027, 2029]),
 ('B_XgVI', 'Schnittkräfte der Trägerachse', [2010, 2009, 2028, 2027]),
 ('B_XgMI', 'Momente der Trägerachse', [2011, 2029]),
]
support = [
 ('C_RESULT', 'Ergebnisse', [100, 1003, 1004, 1005, 1000, 1001, 1002]),
 ('C_DEFORM', 'Verformungen', [100, 1000, 1001, 1002]),
 ('C_UI', 'Verschiebungen', [100, 1000, 1001]),
 ('C_REACT', 'Lagerreaktionen', [100, 1003, 1004, 1005]),
 ('C_VI', 'Lagerkräfte', [100, 1003, 1004]),
 ('C_MI', 'Lagermomente', [100, 1005]),
 ('C_LRESULT', 'Ergebnisse', [100, 1003, 1004, 1005, 1000, 1001, 1002]),
 ('C_LREACT', 'Lagerreaktionen', [100, 1003, 1004, 1005]),
 ('C_LVI', 'Lagerkräfte', [100, 1003, 1004]),
 ('C_LMI', 'Lagermomente', [100, 1005]),
]
xsupport = [
 ('C_XRESULT', 'Ergebnisse', [100, 1003, 1004, 1005, 1000, 1001, 1002, 1009, 1010, 1011, 1006, 1007, 1008]),
 ('C_XDEFORM', 'Verformungen', [100, 1000, 1001, 1002, 1006, 1007, 1008]),
 ('C_XUI', 'Verschiebungen', [100, 1000, 1001, 1006, 1007]),
 ('C_XREACT', 'Lagerreaktionen', [100, 1003, 1004, 1005, 1009, 1010, 1011]),
 ('C_XVI', 'Lagerkräfte', [100, 1003, 1004, 1009, 1010]),
 ('C_XMI', 'Lagermomente', [100, 1005, 1011]),
]
W = 9  # width of a value column: 94 characters fit the page's text width
out = []
def add(s): out.append(cp(s) + b'\n')
def head_lines(names, units, first, first_unit, w=W):
    return first + ''.join(n.rjust(w) for n in names), first_unit + ''.join(u.rjust(w) for u in units)
def titles(title):
    add(' 1 1 2')
    add(' ' + title)
    add('\x03\x03 %s')                                   # object line, hidden until filled
    add('\x03\x03 %s')                                   # result set
    add('\x03\x03 Grenze im Ausdruck: %.1f %%, absolut %.3f')
def line_table(base, title, comps, names):
    n = len(comps)
    add('#' + base + '0')
    titles(title)
    h, u = head_lines([c[0] for c in names], [c[1] for c in names], '    ' + 'z'.rjust(9), '    ' + '[m]'.rjust(9))
    add('1 1'); add(h); add(u)
    add('0 2')
    add('\x03\x03 min%9.2f' + '%9.2f' * n)
    add('\x03\x03 max%9.2f' + '%9.2f' * n)
    pos = [4, 13] + [13 + W * (k + 1) for k in range(n - 1)]
    add('%d %s' % (len(pos), ' '.join(str(p) for p in pos)))
    add('-1 -1 0 0 0 0 0 2 0x4 2')
    add(' %3c%9.2f' + '%9.2f' * n)
    add('    %9.2f' + '%9.2f' * n)
def support_table(base, title, comps, names):
    n = len(comps)
    # The widest table (all extremes of a support) takes narrower columns to fit the page:
    # 7 characters, 8 for the moments so that their unit keeps a blank before it, 6 for the
    # depth and the small axial displacement u.
    def narrow(c):
        if c[1] == '[kNm/m]': return 8
        if c[1] == '[m]' or c[0].endswith('u'): return 6
        return 7
    widths = [W] * n if n < 10 else [narrow(c) for c in names]
    # In the narrow columns forces, moments and deflections keep one decimal, so a blank stays between them.
    decimals = [1 if n >= 10 and c[1] in ('[kN/m]', '[kNm/m]', '[mm]') else 2 for c in names]
    fmt = ''.join('%%%d.%df' % (w, d) for w, d in zip(widths, decimals))
    add('#' + base + '3')
    titles(title)
    h = ' Nr.' + ''.join(c[0].rjust(w) for c, w in zip(names, widths))
    u = '    ' + ''.join(c[1].rjust(w) for c, w in zip(names, widths))
    add('1 1'); add(h); add(u)
    add('0 2')
    add('\x03\x03 min' + fmt)
    add('\x03\x03 max' + fmt)
    pos = [4]
    for w in widths[:-1]: pos.append(pos[-1] + w)
    add('%d %s' % (len(pos), ' '.join(str(p) for p in pos)))
    add('-1 -1 0 0 0 0 0 1 0 2')
    add(' %3c' + fmt)
for base, title, comps in beam:
    line_table(base, title, comps, [comp[c] for c in comps])
for base, title, comps in xbeam:
    line_table(base, title + ' (Extremwerte)', comps, [extreme(c, 2000, 2018) for c in comps])
for base, title, comps in support:
    support_table(base, title, comps, [comp[c] for c in comps])
for base, title, comps in xsupport:
    support_table(base, title + ' (Extremwerte)', comps, [sextreme(c) for c in comps])
# Node information tables and the description of a line cut.
add('#FEViewNode3DInfo')
add(' 1 0 0'); add(' Knoten')
add('1 1'); add('            x          y          z'); add('          [m]        [m]        [m]')
add('0 0'); add('2 12 23'); add('-1 -1 0 0 0 0 0 3 0 2')
add(' %11.3f%11.3f%11.3f'); add(' '); add(' %5d %s')
add('#FEViewNode2DInfo')
add(' 1 0 0'); add(' Knoten')
add('1 1'); add('            x          y'); add('          [m]        [m]')
add('0 0'); add('1 12'); add('-1 -1 0 0 0 0 0 1 0 2')
add(' %11.3f%11.3f')
add('#XY_CUT_DESC')
add(' 1 0 0'); add(' Schnitt')
add('1 1'); add('           x0         y0         x1         y1      Länge'); add('          [m]        [m]        [m]        [m]        [m]')
add('0 0'); add('4 12 23 34 45'); add('-1 -1 0 0 0 0 0 4 0 2')
add(' %11.3f%11.3f%11.3f%11.3f%11.3f')
add(' ')
add(' %s %s%11.3f%11.3f%11.3f%11.3f%11.3f')
add(' %s %s %s %s%11.3f%11.3f%11.3f%11.3f%11.3f')
import os, sys
open(os.path.join(sys.argv[1] if len(sys.argv) > 1 else 'data', 'TRUVTAB.DEF'), 'wb').write(b''.join(out))

