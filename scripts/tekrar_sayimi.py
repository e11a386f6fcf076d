#!/usr/bin/env python3
"""How often the code says the same thing: the figures a redesign is measured by.

Run from a checkout's root (or pass one): prints one figure a line. Programs only (tests,
benchmarks and docs are not counted).
"""
import collections
import pathlib
import re
import subprocess
import sys

KOK = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
ISTEMCI = ["app", "login", "catalogue", "cart", "account", "content", "core", "protocol",
           "server", "grid"]
ALANLAR = ["app", "login", "catalogue", "cart", "account", "content"]


def dosyalar(klasorler):
    for k in klasorler:
        for p in sorted((KOK / k).rglob("*")):
            if p.suffix in (".cpp", ".h") and p.is_file():
                yield p


def metin(p):
    return p.read_text(encoding="utf-8", errors="replace")


def say(desen, klasorler):
    r = re.compile(desen, re.M)
    return sum(len(r.findall(metin(p))) for p in dosyalar(klasorler))


# A client column row: {"FIELD", caption, ...}; a server column description: M("FIELD") and kin.
istemci_kolon = say(r'^\s*\{\{?"[A-Z][A-Z0-9_]*",\s*(?:"|nullptr)', ISTEMCI)
sunucu_kolon = say(r'\b[A-Z]\("[A-Z][A-Z0-9_]*"', ["appserver"])
# The shared column lists: alan::metin("FIELD") and kin, one row per column of an answer.
sozluk_kolon = say(r'\b(?:metin|tamsayi|ondalik|tarih|ikili)\("[^"]+"', ["protocol"])

adlar = collections.Counter()
for p in dosyalar(ISTEMCI + ["appserver"]):
    for ad in re.findall(r'"([A-Z][A-Z0-9_]{2,})"', metin(p)):
        adlar[ad] += 1
uc_kez = sum(1 for n in adlar.values() if n >= 3)

cikti = subprocess.run(["duplicates", "--most", "200", "--seconds", "120", "--repo", str(KOK)],
                       capture_output=True, text=True).stdout
alanlar_arasi = 0
for satir in cikti.splitlines():
    m = re.match(r"D\d+ (\S+?):\S+ ~ (\S+?):\S+", satir)
    if not m:
        continue
    a, b = (pathlib.PurePath(x).parts[0] for x in m.groups())
    if a != b and a in ALANLAR and b in ALANLAR and "shape" not in satir:
        alanlar_arasi += 1

print(f"client column-definition rows: {istemci_kolon}")
print(f"server column descriptions: {sunucu_kolon}")
print(f"shared column-list rows (protocol, both sides): {sozluk_kolon}")
print(f"field names written 3+ times: {uc_kez}")
print(f"identical runs of 6+ lines shared by two areas: {alanlar_arasi}")
konumla = say(r"\bc\.(?:tamsayi|ondalik|metin|mantiksal|nesne|akis)\(\d+\)", ["appserver"])
cari_tipi = say(r"(?:tip|Tipi\(\))\s*[=!]=\s*\d", ISTEMCI + ["appserver"])
baglanti_mesaji = say(r"BaglantiAc\([^;]*,\s*true\)", ISTEMCI)
yakala = say(r"catch \(\.\.\.\)", ISTEMCI + ["appserver"])
print(f"server inputs read by position (c.kind(n)): {konumla}")
print(f"customer type compared as a bare number: {cari_tipi}")
print("hand-over idioms in use: " + ", ".join(
    f"{ad} {n}" for ad, n in (
        ("ArkaPlandaCalistir", say(r"\bArkaPlandaCalistir\(", ISTEMCI)),
        ("ArayuzdeCalistir (blocking)", say(r"\bArayuzdeCalistir\(", ISTEMCI)),
        ("ArayuzeGonder", say(r"\bArayuzeGonder\(", ISTEMCI)),
        ("BlockingQueuedConnection", say(r"BlockingQueuedConnection", ISTEMCI)),
        ("invokeMethod(qApp", say(r"invokeMethod\(\s*qApp", ISTEMCI)),
        ("QtConcurrent", say(r"QtConcurrent::", ISTEMCI)),
    ) if n))
print(f"BaglantiAc(..., true) on a worker: {baglanti_mesaji}")
print(f"catch (...) in the programs: {yakala}")

# Process-wide hooks a test replaces: a global std::function (gName) or a connection hook list.
kancalar = say(r"^\s*(?:static\s+)?std::function<[^;]*>\s+g[A-Z]\w*|\bbaglantiAcKancalari\b",
               ISTEMCI)
print(f"process-wide std::function hooks: {kancalar}")
# The types a call to the server, or a step that makes one, ends in (TSonuc is a parsed
# caption, not a result).
sonuc_turleri = sorted({
    ad for p in dosyalar(ISTEMCI)
    for ad in re.findall(r"^(?:struct|class|enum class)\s+(\w*Sonucu?)\b", metin(p), re.M)
    if ad != "TSonuc"})
print(f"result types: {len(sonuc_turleri)} ({', '.join(sonuc_turleri)})")
