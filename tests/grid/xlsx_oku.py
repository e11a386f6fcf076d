#!/usr/bin/env python3
"""Reads a workbook of today with openpyxl, a reader independent of the writer, and prints
its first sheet as JSON for the test to compare:

    xlsx_oku.py workbook.xlsx

{"sayfalar": n, "satirlar": [[cell, ...], ...], "genislikler": {"A": width, ...}} where a
cell is null when empty, else {"v": value, "t": kind, "f": number format, "b": bold};
a date's value is "YYYY-MM-DD" (with " HH:MM:SS" when it has a time).
"""
import datetime
import json
import sys

import openpyxl

kitap = openpyxl.load_workbook(sys.argv[1])
sayfa = kitap.worksheets[0]
satirlar = []
for satir in sayfa.iter_rows():
    hucreler = []
    for h in satir:
        v = h.value
        if v is None:
            hucreler.append(None)
            continue
        tur = h.data_type
        if isinstance(v, datetime.datetime):
            v = v.strftime("%Y-%m-%d" if v.time() == datetime.time() else "%Y-%m-%d %H:%M:%S")
            tur = "d"
        hucreler.append({"v": v, "t": tur, "f": h.number_format, "b": bool(h.font.b)})
    satirlar.append(hucreler)
genislikler = {k: b.width for k, b in sayfa.column_dimensions.items() if b.customWidth}
json.dump({"sayfalar": len(kitap.worksheets), "satirlar": satirlar,
           "genislikler": genislikler}, sys.stdout, ensure_ascii=False)
