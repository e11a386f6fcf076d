#!/usr/bin/env python3
"""Reads an exported workbook with xlrd, a second reader independent of freexl (which
misreads texts that run over more than two CONTINUE records), and compares its cells with
what the test expects.

    xls_denetle.py workbook.xls expected.json

expected.json: {"satir": rows, "hucreler": [[row, column, value], ...]} where a value is a
text, a number, or null for an empty cell; optionally "genislikler": [[column, width], ...],
a width in 1/256 of a digit, or null for a column of the default width. Exits 1 and names
the cells that differ.
"""
import json
import sys

import xlrd

kitap = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sayfa = kitap.sheet_by_index(0)
with open(sys.argv[2], encoding="utf-8") as f:
    beklenen = json.load(f)

farklar = []
if kitap.nsheets != 1:
    farklar.append(f"sheets: {kitap.nsheets}")
if sayfa.nrows != beklenen["satir"]:
    farklar.append(f"rows: {sayfa.nrows}, expected {beklenen['satir']}")
for satir, sutun, deger in beklenen["hucreler"]:
    if satir >= sayfa.nrows or sutun >= sayfa.ncols:
        farklar.append(f"({satir},{sutun}) missing")
        continue
    hucre = sayfa.cell(satir, sutun)
    if deger is None:
        tamam = hucre.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK)
    elif isinstance(deger, str):
        tamam = hucre.ctype == xlrd.XL_CELL_TEXT and hucre.value == deger
    else:
        tamam = hucre.ctype in (xlrd.XL_CELL_NUMBER, xlrd.XL_CELL_DATE) and hucre.value == deger
    if not tamam:
        goster = repr(hucre.value)
        farklar.append(f"({satir},{sutun}) kind {hucre.ctype}, {len(str(hucre.value))} chars: "
                       f"{goster[:60]}... expected {repr(deger)[:60]}...")
for sutun, genislik in beklenen.get("genislikler", []):
    bilgi = sayfa.colinfo_map.get(sutun)
    okunan = bilgi.width if bilgi else None
    if okunan != genislik:
        farklar.append(f"column {sutun}: width {okunan}, expected {genislik}")
for f in farklar[:10]:
    print(f)
sys.exit(1 if farklar else 0)
