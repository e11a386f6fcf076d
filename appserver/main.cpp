/*
 * Turns the command line and an optional settings file into one ReferansAyarlari, then runs a
 * single job with it. Signing a release comes first and ends the program before the settings file
 * or a database is touched. The other paths all build a ReferansSunucu, after which the program
 * prints the update key, binds a workstation, stops after seeding, or listens and serves until a
 * signal. An option given on the command line beats the settings file, which beats the built-in
 * default.
 */
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include "imza.h"
#include "kimlik.h"
#include "referanssunucu.h"
#include "tohum.h"
#include "veritabani.h"

using namespace velmora::appserver;

// Exit status: 0 for a finished job or a server stopped by a signal, 2 for options, settings or a
// demo user that can't be used, 1 for work that failed while running (an unreadable package, an
// address that can't be bound, an exception). The parser's own exits in `process` come on top of
// these.
int main(int argc, char** argv) {
    // Pictures, the banner and the PDF reports are drawn with Qt's painter: no display needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is picked in this constructor, so the variable has to be in the
    // environment before it; a value the user has set stays in force.
    QGuiApplication app(argc, argv);
    // The name becomes part of AppDataLocation, so it is set before the default database path is
    // worked out below; another name would move that default to another folder.
    QCoreApplication::setApplicationName(QStringLiteral("velmora-appserver"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Velmora reference application server"));
    p.addHelpOption();
    p.addOption({{QStringLiteral("a"), QStringLiteral("address")},
                 QStringLiteral("Address to listen on."),
                 QStringLiteral("address"),
                 QStringLiteral("127.0.0.1")});
    p.addOption({{QStringLiteral("p"), QStringLiteral("port")},
                 QStringLiteral("Port to listen on (0: any free port)."),
                 QStringLiteral("port"),
                 QStringLiteral("9090")});
    const QString varsayilanDb = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                 QStringLiteral("/demo.db");
    p.addOption({{QStringLiteral("d"), QStringLiteral("database")},
                 QStringLiteral("Database: a SQLite file, or a PostgreSQL database as a "
                                "postgresql:// URI or libpq key-value string; given the demo "
                                "data when new."),
                 QStringLiteral("file|uri"),
                 varsayilanDb});
    p.addOption({QStringLiteral("parts"),
                 QStringLiteral("Parts of a new database (1000000 for load tests)."),
                 QStringLiteral("n"), QStringLiteral("20000")});
    p.addOption({QStringLiteral("workstation"),
                 QStringLiteral("Binds this workstation identifier to a demo user (see --user)."),
                 QStringLiteral("id")});
    p.addOption({QStringLiteral("this-machine"),
                 QStringLiteral(
                     "Binds this machine's workstation identifier to a demo user (see --user).")});
    p.addOption({QStringLiteral("user"), QStringLiteral("The demo user that --workstation binds."),
                 QStringLiteral("name"), QStringLiteral("DEMO")});
    p.addOption(
        {QStringLiteral("seed-only"), QStringLiteral("Create and seed the database, then exit.")});
    p.addOption({QStringLiteral("threads"), QStringLiteral("Worker threads."), QStringLiteral("n"),
                 QStringLiteral("64")});
    p.addOption({QStringLiteral("trusted-proxy"),
                 QStringLiteral("Address of a proxy in front (HAProxy) whose X-Forwarded-For "
                                "names the client; comma-separated for several."),
                 QStringLiteral("address")});
    p.addOption({QStringLiteral("update-key"),
                 QStringLiteral(
                     "File of the key the update package is signed with; created "
                     "when missing (default: guncelleme-anahtari beside a SQLite database, in the "
                     "working folder for PostgreSQL; the servers of one database share "
                     "one)."),
                 QStringLiteral("file")});
    p.addOption({QStringLiteral("print-update-key"),
                 QStringLiteral("Print the update key's public half (the clients' "
                                "VELMORA_GUNCELLEME_ANAHTARI), then exit.")});
    p.addOption({QStringLiteral("program-version"),
                 QStringLiteral("The program version reported at login (default: the "
                                "database's, 2); another one makes clients update."),
                 QStringLiteral("n")});
    p.addOption({QStringLiteral("update-package"),
                 QStringLiteral("The package of the demo's release, signed with --update-key at "
                                "the reported version (default: the database's)."),
                 QStringLiteral("file")});
    p.addOption({QStringLiteral("update-release"),
                 QStringLiteral("A release file signed off the server (scripts/surum.sh), served "
                                "as the update as it is."),
                 QStringLiteral("file")});
    p.addOption({QStringLiteral("make-release"),
                 QStringLiteral("The release step: sign this package as --release-version with "
                                "the key of --update-key into --output, print the key's public "
                                "half, then exit (no database, no server)."),
                 QStringLiteral("package")});
    p.addOption({QStringLiteral("release-version"),
                 QStringLiteral("The version a release made with --make-release carries."),
                 QStringLiteral("n")});
    p.addOption({QStringLiteral("output"),
                 QStringLiteral("Where --make-release writes the release file."),
                 QStringLiteral("file")});
    p.addOption({QStringLiteral("config"),
                 QStringLiteral("Settings file: lines \"name = value\" named as the long options "
                                "above that take a value (address, port, database, parts, "
                                "threads, update-key, program-version, update-package, "
                                "update-release, trusted-proxy); "
                                "options given here win."),
                 QStringLiteral("file")});
    // Ends the program itself on --help and on an unknown option or a missing value, so the code
    // below sees only well-formed options.
    p.process(app);

    QTextStream out(stdout), err(stderr);
    // Handled before the settings file is read: an `update-key` in that file has no effect here,
    // and all the values must come from the command line.
    if (p.isSet(QStringLiteral("make-release"))) {
        bool sayi = false;
        // A missing version is an empty string, which fails the conversion like "2a" does, so
        // `sayi` covers both; 0 converts but is refused by the range check.
        const int surum = p.value(QStringLiteral("release-version")).toInt(&sayi);
        if (!sayi || surum < 1 || !p.isSet(QStringLiteral("update-key")) ||
            !p.isSet(QStringLiteral("output"))) {
            err << "velmora-appserver: --make-release needs --release-version (a whole number "
                   "from 1), --update-key and --output"
                << Qt::endl;
            return 2;
        }
        try {
            const auto anahtar = imzaAnahtariYukle(p.value(QStringLiteral("update-key")));
            QFile paket(p.value(QStringLiteral("make-release")));
            if (!paket.open(QIODevice::ReadOnly))
                throw std::runtime_error("cannot read " + paket.fileName().toStdString());
            // QSaveFile writes to a temporary file and replaces the target only in `commit`: after
            // a failure on the way, an older release at that path is still whole.
            QSaveFile cikti(p.value(QStringLiteral("output")));
            if (!cikti.open(QIODevice::WriteOnly) ||
                cikti.write(velmora::surumDosyasi(anahtar.gizli, surum, paket.readAll())) < 0 ||
                !cikti.commit())
                throw std::runtime_error("cannot write " + cikti.fileName().toStdString());
            out << "velmora-appserver: release " << surum << " written to " << cikti.fileName()
                << "; public key " << QString::fromLatin1(anahtar.acik.toHex()) << Qt::endl;
            return 0;
        } catch (const std::exception& h) {
            err << "velmora-appserver: " << h.what() << Qt::endl;
            return 1;
        }
    }
    // The settings file: each name is an option above that takes a value.
    QMap<QString, QString> dosya;
    if (p.isSet(QStringLiteral("config"))) {
        // Switches and one-off options such as `user` or `seed-only` are refused in the file. A
        // name added here takes effect only if it is read below through `deger` or `verildi`,
        // since `p.value` alone never looks at the file.
        static const QStringList kAdlar = {
            QStringLiteral("address"),         QStringLiteral("port"),
            QStringLiteral("database"),        QStringLiteral("parts"),
            QStringLiteral("threads"),         QStringLiteral("update-key"),
            QStringLiteral("program-version"), QStringLiteral("update-package"),
            QStringLiteral("update-release"),  QStringLiteral("trusted-proxy")};
        QFile f(p.value(QStringLiteral("config")));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            err << "velmora-appserver: cannot read " << f.fileName() << Qt::endl;
            return 2;
        }
        int satirNo = 0;
        while (!f.atEnd()) {
            ++satirNo;
            const QString satir = QString::fromUtf8(f.readLine()).trimmed();
            // A '#' starts a comment only at the head of a line; after a value it belongs to the
            // value.
            if (satir.isEmpty() || satir.startsWith(QLatin1Char('#'))) continue;
            // Split at the first '=', so that a value may hold more of them: "database = host=db
            // dbname=demo" gives the name "database" and the value "host=db dbname=demo".
            const qsizetype esit = satir.indexOf(QLatin1Char('='));
            const QString ad = satir.left(esit).trimmed();
            // Without an '=' `esit` is -1 and `left(-1)` returns the whole line, so a bare "port"
            // would pass as a known name; the sign has to be tested as well.
            if (esit < 0 || !kAdlar.contains(ad)) {
                err << "velmora-appserver: " << f.fileName() << ":" << satirNo
                    << ": not a setting: " << satir << Qt::endl;
                return 2;
            }
            // A name that comes twice keeps its last value.
            dosya[ad] = satir.mid(esit + 1).trimmed();
        }
    }
    // With 9090 as the default, "port = 8080" in the file and --port 7000, the result is 7000;
    // without the option 8080; without either 9090. A name left empty in the file still counts as
    // given and yields an empty string, not the default.
    const auto deger = [&](const QString& ad) {
        return p.isSet(ad) || !dosya.contains(ad) ? p.value(ad) : dosya.value(ad);
    };
    const auto verildi = [&](const QString& ad) { return p.isSet(ad) || dosya.contains(ad); };
    ReferansAyarlari ayarlar;
    ayarlar.ag.adres = deger(QStringLiteral("address")).toStdString();
    ayarlar.ag.port = deger(QStringLiteral("port")).toInt();
    // At least 4 workers: 2, or text that is no number (read as 0), gives 4.
    ayarlar.ag.isParcacigi = std::max(4, deger(QStringLiteral("threads")).toInt());
    // `calistir` runs on the main thread below and returns on SIGINT or SIGTERM only because of
    // this.
    ayarlar.ag.sinyallerleDur = true;
    // Nothing given leaves the list empty, and then X-Forwarded-For is ignored. Entries are
    // trimmed because the server compares them as exact text with the peer's numeric address; a
    // host name would not match.
    for (const QString& v :
         deger(QStringLiteral("trusted-proxy")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ayarlar.ag.guvenilenVekiller.push_back(v.trimmed().toStdString());
    const QString dbYolu = deger(QStringLiteral("database"));
    // Only a SQLite database is a path whose folder can be made; a PostgreSQL URI would be taken
    // for a relative path.
    if (motorBul(dbYolu.toStdString()) == Motor::SQLite)
        QDir().mkpath(QFileInfo(dbYolu).absolutePath());
    ayarlar.veritabani = dbYolu.toStdString();
    ayarlar.parcaSayisi = std::max(100, deger(QStringLiteral("parts")).toInt());
    ayarlar.anahtarDosyasi = deger(QStringLiteral("update-key")).toStdString();
    ayarlar.guncellemePaketi = deger(QStringLiteral("update-package")).toStdString();
    ayarlar.surumDosyasi = deger(QStringLiteral("update-release")).toStdString();
    // Assigned only when given, so that otherwise the field keeps its initial value.
    if (verildi(QStringLiteral("program-version"))) {
        bool sayi = false;
        ayarlar.programSurumu = deger(QStringLiteral("program-version")).toInt(&sayi);
        if (!sayi) {
            err << "velmora-appserver: --program-version takes a whole number" << Qt::endl;
            return 2;
        }
    }
    // Silent below 100000 parts, the default 20000 included. The carriage return rewrites one
    // line, and the last call ends it.
    ayarlar.ilerleme = [&](int n, int hepsi) {
        if (hepsi >= 100000) err << "\rparts: " << n << " / " << hepsi << Qt::flush;
        if (n == hepsi && hepsi >= 100000) err << Qt::endl;
    };
    try {
        // Built before the switches below are looked at, so --print-update-key and --seed-only
        // also open the database, and create it when new.
        ReferansSunucu referans(ayarlar);
        // Comes before the other messages, so that standard output holds the key and nothing else.
        if (p.isSet(QStringLiteral("print-update-key"))) {
            out << referans.guncellemeAnahtari() << Qt::endl;
            return 0;
        }
        if (referans.yeniKuruldu())
            out << "velmora-appserver: new database with demo data at " << dbYolu << Qt::endl;
        out << "velmora-appserver: update packages are signed; public key "
            << referans.guncellemeAnahtari() << Qt::endl;
        // When both are given, --workstation wins.
        if (p.isSet(QStringLiteral("workstation")) || p.isSet(QStringLiteral("this-machine"))) {
            // A connection of its own, closed at the end of this block before serving starts.
            Veritabani db(ayarlar.veritabani);
            const QString id = p.isSet(QStringLiteral("workstation"))
                                   ? p.value(QStringLiteral("workstation")).trimmed()
                                   : velmora::BilgisayarIdAl();
            if (id.isEmpty()) {
                err << "velmora-appserver: this machine has no workstation identifier (no disk "
                       "serial, no adapter)"
                    << Qt::endl;
                return 2;
            }
            if (!bilgisayariBagla(db, id, p.value(QStringLiteral("user")))) {
                err << "velmora-appserver: no demo user " << p.value(QStringLiteral("user"))
                    << Qt::endl;
                return 2;
            }
            out << "velmora-appserver: workstation " << id << " logs in as "
                << p.value(QStringLiteral("user")) << Qt::endl;
        }
        // Tested after the binding, so --seed-only with --workstation leaves a seeded database
        // with that workstation bound.
        if (p.isSet(QStringLiteral("seed-only"))) return 0;
        // Must come before `calistir`, which returns at once when no socket is open. The result is
        // the real port, also when 0 was asked for.
        const int port = referans.sunucu().bagla();
        if (port < 0) {
            err << "velmora-appserver: cannot listen on "
                << QString::fromStdString(ayarlar.ag.adres) << ':' << ayarlar.ag.port << Qt::endl;
            return 1;
        }
        // The socket listens by now, so whoever waits for this line may connect at once;
        // connections queue until `calistir` takes them.
        out << "velmora-appserver listening on " << QString::fromStdString(ayarlar.ag.adres) << ':'
            << port << Qt::endl;
        referans.sunucu().calistir();
    } catch (const std::exception& h) {
        err << "velmora-appserver: " << h.what() << Qt::endl;
        return 1;
    }
    return 0;
}
