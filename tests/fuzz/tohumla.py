#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora from real answers of a running reference server.

    velmora-appserver -p 9391 -d /tmp/tohum.db --parts 2000 &
    tests/fuzz/tohumla.py 9391

Each seed starts with the selector bytes its target reads (see the targets' sources).
Long tables are cut to a few rows, so that the seeds stay small and fast.
"""
import base64
import json
import os
import re
import sys
import urllib.request

KOK = os.path.dirname(os.path.abspath(__file__))
PORT = int(sys.argv[1]) if len(sys.argv) > 1 else 9391

with open(os.path.join(KOK, "..", "..", "protocol", "metotkatalogu.cpp"), encoding="utf-8") as f:
    KATALOG = re.findall(r'^    \{"(\w+)",\s*\{(.*?)\},\s*T::(\w+)', f.read(), re.S | re.M)
SIRA = {ad: i for i, (ad, _, _) in enumerate(KATALOG)}
PARAMETRELER = {ad: re.findall(r'\{"(\w+)", T::(\w+), (true|false), "(\w*)"\}', p)
                for ad, p, _ in KATALOG}


def cagir(metot, parametreler, kullanici="MUSTERI", sifre="1234"):
    istek = urllib.request.Request(
        f"http://127.0.0.1:{PORT}/datasnap/rest/TServerMethods1/{metot}",
        data=json.dumps({"_parameters": parametreler}).encode(),
        headers={"Content-Type": "application/json",
                 "Authorization": "Basic " + base64.b64encode(f"{kullanici}:{sifre}".encode()).decode()})
    try:
        with urllib.request.urlopen(istek) as c:
            return c.status, c.read()
    except urllib.error.HTTPError as h:
        return h.code, h.read()


def kisalt(deger, satir=4):
    """A table with each column cut to its first rows; other values as they are."""
    if isinstance(deger, dict) and "table" in deger:
        return {k: (v if k == "table" else v[:satir]) for k, v in deger.items()}
    if isinstance(deger, list):
        return [kisalt(d, satir) for d in deger]
    if isinstance(deger, dict):
        return {k: kisalt(v, satir) for k, v in deger.items()}
    return deger


def yaz(hedef, ad, bayt):
    klasor = os.path.join(KOK, "corpus", hedef)
    os.makedirs(klasor, exist_ok=True)
    with open(os.path.join(klasor, ad), "wb") as f:
        f.write(bayt)


def girdi(tur, sinif, bilgi):
    return {"Metin": "FILTRE", "Tamsayi": 2, "BuyukTamsayi": 2, "Ondalik": 1.5,
            "Mantiksal": True}.get(tur, bilgi if sinif == "TSonucBilgisi" else None)


durum, govde = cagir("BuyukGetir", ["WS-MUSTERI"])
bilgi = json.loads(govde)["result"][0]
yaz("fuzz_kayit", "TSonucBilgisi", bytes([0]) + json.dumps(bilgi, ensure_ascii=False).encode())

# Every method called with plain inputs: the answers seed the envelope and the tables, the
# requests seed the server's side.
kayitSiniflari = {"TSiparisDipAyrinti": 1, "TTusSonuclari": 2, "TMobilStok": 3,
                  "TMobilCariBilgisi": 5, "TAcilisEkran": 6, "TMobilStoklar": 7,
                  "TMobilSepetler": 8, "TAcilisEkranlar": 9, "TAcilisEkranlariki": 10}
atla = {"SiparisKaydet", "MobilSiparisKaydet", "SepetHepsiniSil", "SepetSatirSil",
        "CikisGonder", "MailGonserCari", "MailGonserCariNormal", "SifremiUnuttum",
        "BakiyeDuzenle", "BakiyeDegistir", "BakiyeFiyatDegistir", "Tahsilat"}
for ad, _, sonuc in KATALOG:
    girdiler = [girdi(t, s, bilgi) for _, t, cikis, s in PARAMETRELER[ad] if cikis == "false"]
    yaz("fuzz_istek", ad, bytes([SIRA[ad], 1]) + json.dumps({"_parameters": girdiler}).encode())
    if ad in atla or sonuc == "Akis":
        continue
    durum, govde = cagir(ad, girdiler)
    if durum != 200:
        yaz("fuzz_cevap", ad + "-hata", bytes([SIRA[ad], 0]) + govde)
        continue
    cevap = kisalt(json.loads(govde))
    metin = json.dumps(cevap, ensure_ascii=False).encode()
    if len(metin) > 20000:
        continue
    yaz("fuzz_cevap", ad, bytes([SIRA[ad], 1]) + metin)
    for d in cevap["result"]:
        if isinstance(d, dict) and "table" in d:
            yaz("fuzz_tablo", ad, json.dumps(d, ensure_ascii=False).encode())
        elif isinstance(d, dict) and d.get("type", "").split(".")[-1] in kayitSiniflari:
            sinif = d["type"].split(".")[-1]
            yaz("fuzz_kayit", sinif, bytes([kayitSiniflari[sinif]]) +
                json.dumps(d, ensure_ascii=False).encode())
            for oge in d.get("fields", {}).get("FItems", [])[:1]:
                if oge and oge.get("type", "").endswith("TMobilSepet"):
                    yaz("fuzz_kayit", "TMobilSepet", bytes([4]) + json.dumps(oge).encode())

# The small codecs: an answer head, texts, numbers, a day number, an amount.
yaz("fuzz_kodlar", "baslik", b"\x00HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
    b"Content-Length: 12\r\nConnection: keep-alive")
yaz("fuzz_kodlar", "akis-basligi", b"\x00HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream"
    b"\r\nContent-Length: 4\r\nX-Velmora-Result: [null,4]")
yaz("fuzz_kodlar", "metin", b"\x01\xc3\x96ZT\xc3\x9cRK \"OTO\"\\ \xf0\x9f\x98\x80\x01\x7f")
# Three byte-order marks: plain decoding drops the first, the two after it must come back.
yaz("fuzz_kodlar", "iki-bom-sonrasi", b"\x01" + b"\xef\xbb\xbf" * 3)
yaz("fuzz_kodlar", "sayi", b"\x02" + bytes.fromhex("9a9999999999b93f"))
yaz("fuzz_kodlar", "tarih", b"\x03" + bytes.fromhex("0000000000f8e540"))
yaz("fuzz_kodlar", "tutar", b"\x04" + bytes.fromhex("0000000000405e40"))
print("seeds written under", os.path.join(KOK, "corpus"))
