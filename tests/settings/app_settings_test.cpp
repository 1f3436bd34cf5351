/*
 * Tests AppSettings, which maps typed settings onto text entries in a SettingsStore, addressed by
 * application, section and key. Most tests use MemorySettingsStore, so they can read or plant the
 * stored text directly. The round-trip and hand-edited tests go through QtSettingsStore, with
 * XDG_CONFIG_HOME pointed at a temporary folder. Display values are stored as decimal text and
 * read back with per-field checks, and each rejected field falls back to its own default. Flags,
 * twip positions and lengths each have their own parsing rules, pinned here row by row.
 */
#include "settings/app_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "dictionary/memory_settings_store.h"
#include "settings/qt_settings_store.h"

namespace darvelo {

// Stored text of the display keys, in the order of DisplaySettings.
struct DisplayTexts {
  const char16_t* ukuran_arab;
  const char16_t* warna_arab;
  const char16_t* warna_latar;
  const char16_t* ukuran_latin;
  const char16_t* warna_latin;
  const char16_t* jenis_arab;
  const char16_t* jenis_latin;
};

}  // namespace darvelo

// Registering these types lets the QTest data columns hold them; std::optional<float> is used by
// the TwipsRead columns.
Q_DECLARE_METATYPE(darvelo::DisplayTexts)
Q_DECLARE_METATYPE(darvelo::DisplaySettings)
Q_DECLARE_METATYPE(std::optional<float>)

namespace darvelo {
namespace {

// Application name for every display, flag and bookmark entry; main-window geometry and lengths go
// under "frmMain" instead.
constexpr char kProgram[] = "darvelo";

// Plants each text under the section and key that AppSettings reads, bypassing its writing side,
// so DisplayValuesRead can feed any text to the reader.
void SaveDisplayTexts(SettingsStore& store, const DisplayTexts& t) {
  store.Save(kProgram, "HurufArab", "UkuranHurufArab", t.ukuran_arab);
  store.Save(kProgram, "HurufArab", "WarnaHurufArab", t.warna_arab);
  store.Save(kProgram, "Latar", "WarnaLatar", t.warna_latar);
  store.Save(kProgram, "HurufLatin", "UkuranHurufLatin", t.ukuran_latin);
  store.Save(kProgram, "HurufLatin", "WarnaHurufLatin", t.warna_latin);
  store.Save(kProgram, "HurufArab", "JenisHurufArab", t.jenis_arab);
  store.Save(kProgram, "HurufLatin", "JenisHurufLatin", t.jenis_latin);
}

// Builds a DisplaySettings by aggregate initialisation, so the argument order must follow the
// member order of DisplaySettings.
DisplaySettings Display(std::int16_t arab_size, std::int32_t arab_color, std::int32_t latar,
                        std::int16_t latin_size, std::int32_t latin_color, std::u16string arab,
                        std::u16string latin) {
  return DisplaySettings{arab_size,   arab_color,      latar,           latin_size,
                         latin_color, std::move(arab), std::move(latin)};
}

// Converts to QString so QCOMPARE can print both sides on failure; fromStdU16String takes a
// std::u16string, hence the copy from the view.
QString Text(std::u16string_view s) {
  return QString::fromStdU16String(std::u16string(s));
}

}  // namespace

class AppSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // This must run before any QtSettingsStore exists, so that every INI file written here lands in
  // the temporary folder and not in the user's own configuration.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
  }

  // A fresh store: Traditional Arabic 19 pt black, Tahoma 9 pt blue, cream
  // panes, tips shown, panes merged, the system's on-screen keyboard.
  void FreshStoreGivesDefaults() {
    MemorySettingsStore store;
    const AppSettings settings(store, kProgram);
    const DisplaySettings d = settings.ReadDisplaySettings();
    QCOMPARE(d.ukuran_huruf_arab, std::int16_t{19});
    // Colours are packed with red in the low byte. So 16711680 (0xFF0000) is blue, and 15203326
    // (0xE7FBFE) is red 254, green 251, blue 231.
    QCOMPARE(d.warna_huruf_arab, 0);
    QCOMPARE(d.warna_latar, 15203326);
    QCOMPARE(d.ukuran_huruf_latin, std::int16_t{9});
    QCOMPARE(d.warna_huruf_latin, 16711680);
    QCOMPARE(Text(d.jenis_huruf_arab), QStringLiteral("Traditional Arabic"));
    QCOMPARE(Text(d.jenis_huruf_latin), QStringLiteral("Tahoma"));
    QVERIFY(settings.Get(setting_keys::kShowTipsAtStartup));
    QVERIFY(settings.Get(setting_keys::kGabung));
    QVERIFY(settings.Get(setting_keys::kUseSystemKeyboard));
    // Geometry and length keys have no default: with nothing stored, Get gives an empty optional
    // and the caller chooses.
    QVERIFY(!settings.Get(setting_keys::kSplitter).has_value());
    QVERIFY(!settings.Get(setting_keys::kWidth).has_value());
    QVERIFY(!settings.Get(setting_keys::kHeight).has_value());
    QVERIFY(!settings.Get(setting_keys::kTop).has_value());
    QVERIFY(!settings.Get(setting_keys::kLeft).has_value());
    QVERIFY(!settings.Get(setting_keys::kBookmarkLeft).has_value());
    QVERIFY(!settings.Get(setting_keys::kBookmarkTop).has_value());
    QVERIFY(!settings.Get(setting_keys::kSize).has_value());
    QVERIFY(!settings.Get(setting_keys::kSizeMufrodat).has_value());
  }

  void DisplaySettingsRoundTrip_data() {
    QTest::addColumn<DisplaySettings>("settings");
    QTest::newRow("defaults") << DisplaySettings{};
    QTest::newRow("changed") << Display(24, 255, 16777215, 12, 32768, u"Amiri", u"Arial");
    // Extreme values that reading accepts: a round trip must keep kMinFontSize, kMaxFontSize and
    // kMaxPackedColor unchanged.
    QTest::newRow("limits") << Display(kMinFontSize, 0, kMaxPackedColor, kMaxFontSize,
                                       kMaxPackedColor, u"MS Sans Serif", u"Traditional Arabic");
    // Checks that a non-ASCII font name survives being written to and read from the INI file.
    QTest::newRow("arabic-name") << Display(19, 0, 15203326, 9, 16711680, u"خط عربي", u"Tahoma");
  }

  // Written through QSettings and read back by a new store and reader.
  void DisplaySettingsRoundTrip() {
    QFETCH(DisplaySettings, settings);
    {
      QtSettingsStore store;
      AppSettings(store, kProgram).SaveDisplaySettings(settings);
    }
    QtSettingsStore store;
    QVERIFY(AppSettings(store, kProgram).ReadDisplaySettings() == settings);
  }

  // Every display value is stored as text, with sizes and colours in plain decimal rather than
  // hex.
  void DisplaySettingsStoredAsText() {
    MemorySettingsStore store;
    AppSettings(store, kProgram).SaveDisplaySettings(DisplaySettings{});
    QCOMPARE(Text(store.Get(kProgram, "HurufArab", "UkuranHurufArab", u"")), Text(u"19"));
    QCOMPARE(Text(store.Get(kProgram, "HurufArab", "WarnaHurufArab", u"")), Text(u"0"));
    QCOMPARE(Text(store.Get(kProgram, "HurufArab", "JenisHurufArab", u"")),
             Text(u"Traditional Arabic"));
    QCOMPARE(Text(store.Get(kProgram, "HurufLatin", "UkuranHurufLatin", u"")), Text(u"9"));
    QCOMPARE(Text(store.Get(kProgram, "HurufLatin", "WarnaHurufLatin", u"")), Text(u"16711680"));
    QCOMPARE(Text(store.Get(kProgram, "HurufLatin", "JenisHurufLatin", u"")), Text(u"Tahoma"));
    QCOMPARE(Text(store.Get(kProgram, "Latar", "WarnaLatar", u"")), Text(u"15203326"));
  }

  void DisplayValuesRead_data() {
    QTest::addColumn<DisplayTexts>("texts");
    QTest::addColumn<DisplaySettings>("expected");
    // Rows expecting d have every field rejected, so the default DisplaySettings is the expected
    // result.
    const DisplaySettings d;
    QTest::newRow("plain") << DisplayTexts{u"20", u"255", u"0", u"10", u"65280", u"Amiri", u"Arial"}
                           << Display(20, 255, 0, 10, 65280, u"Amiri", u"Arial");
    // Blanks around a value are trimmed, and a leading plus sign is accepted, so "+7" gives 7.
    QTest::newRow("blanks-around")
        << DisplayTexts{u" 20 ", u"\t255", u"+7", u"10 ", u"65280", u"  Amiri ", u"Arial\t"}
        << Display(20, 255, 7, 10, 65280, u"Amiri", u"Arial");
    // Colours also accept &H hex in either case, with an optional trailing &. "&H00E7FBFE&" is
    // 0xE7FBFE, which is 15203326.
    QTest::newRow("hex-colours") << DisplayTexts{u"19",       u"&H000000FF", u"&H00E7FBFE&", u"9",
                                                 u"&hff0000", u"Amiri",      u"Arial"}
                                 << Display(19, 255, 15203326, 9, 16711680, u"Amiri", u"Arial");
    QTest::newRow("letters") << DisplayTexts{u"abc",  u"red", u"cream", u"nine",
                                             u"blue", u"",    u"   "}
                             << d;
    // Negative sizes and colours are rejected field by field, and each falls back to its own
    // default.
    QTest::newRow("negative") << DisplayTexts{u"-5",   u"-1",    u"-16777216", u"-9",
                                              u"-255", u"Amiri", u"Arial"}
                              << Display(19, 0, 15203326, 9, 16711680, u"Amiri", u"Arial");
    // Values above range fall back to their defaults. 99999 and 97 exceed the font-size limit, and
    // 16777216 is one past 0xFFFFFF. Text beyond 32 or 64 bits is rejected rather than wrapped.
    QTest::newRow("too-large")
        << DisplayTexts{u"99999", u"16777216", u"2147483648", u"97", u"99999999999999999999",
                        u"Amiri", u"Arial"}
        << Display(19, 0, 15203326, 9, 16711680, u"Amiri", u"Arial");
    // Font size 3 is below the minimum and 0 gives the default 9, yet colour 0 is accepted. So
    // limits are checked per field.
    QTest::newRow("too-small") << DisplayTexts{u"3", u"0", u"0", u"0", u"0", u"Amiri", u"Arial"}
                               << Display(19, 0, 0, 9, 0, u"Amiri", u"Arial");
    // Only whole decimal numbers and &H hex are read. A decimal point, an exponent, C-style "0x",
    // a comma or an inner blank each cause rejection.
    QTest::newRow("fractions") << DisplayTexts{u"19.5", u"1e3",   u"0x10", u"9,5",
                                               u"1 2",  u"Amiri", u"Arial"}
                               << Display(19, 0, 15203326, 9, 16711680, u"Amiri", u"Arial");
    // "&H" with no digits, non-hex digits, and 0x1000000 (above the largest packed colour) are all
    // rejected.
    QTest::newRow("bad-hex") << DisplayTexts{u"19",        u"&H",    u"&HGG", u"9",
                                             u"&H1000000", u"Amiri", u"Arial"}
                             << Display(19, 0, 15203326, 9, 16711680, u"Amiri", u"Arial");
    // A name with a newline, or a very long name, is rejected, so both font names take their
    // defaults.
    QTest::newRow("bad-names") << DisplayTexts{u"19",
                                               u"0",
                                               u"15203326",
                                               u"9",
                                               u"16711680",
                                               u"Ami\nri",
                                               u"A very long font name that nobody ever "
                                               u"installed on any machine at all, surely"}
                               << d;
  }

  // Compared field by field rather than with ==, so a failure names the field that was misread.
  void DisplayValuesRead() {
    QFETCH(DisplayTexts, texts);
    QFETCH(DisplaySettings, expected);
    MemorySettingsStore store;
    SaveDisplayTexts(store, texts);
    const DisplaySettings read = AppSettings(store, kProgram).ReadDisplaySettings();
    QCOMPARE(read.ukuran_huruf_arab, expected.ukuran_huruf_arab);
    QCOMPARE(read.warna_huruf_arab, expected.warna_huruf_arab);
    QCOMPARE(read.warna_latar, expected.warna_latar);
    QCOMPARE(read.ukuran_huruf_latin, expected.ukuran_huruf_latin);
    QCOMPARE(read.warna_huruf_latin, expected.warna_huruf_latin);
    QCOMPARE(Text(read.jenis_huruf_arab), Text(expected.jenis_huruf_arab));
    QCOMPARE(Text(read.jenis_huruf_latin), Text(expected.jenis_huruf_latin));
  }

  // Zero, with or without blanks, and "False" or "false" read as false. Nonzero numbers such as 2
  // and -1, and "True", read as true. Text that is neither, including empty text, keeps the
  // default true.
  void FlagsRead_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("expected");  // with a default of true
    QTest::newRow("one") << "1" << true;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("lower-false") << "false" << false;
    QTest::newRow("basic-true") << "-1" << true;
    QTest::newRow("blank-zero") << " 0 " << false;
    QTest::newRow("two") << "2" << true;
    QTest::newRow("garbage") << "nein" << true;
    QTest::newRow("empty") << "" << true;
  }

  // The three flags share their reading; every one defaults to true.
  void FlagsRead() {
    QFETCH(QString, stored);
    QFETCH(bool, expected);
    const std::u16string text = stored.toStdU16String();
    MemorySettingsStore store;
    // The three flags live under different sections and keys, so the same text is planted under
    // each.
    store.Save(kProgram, "Options", "Show Tips at Startup", text);
    store.Save(kProgram, "Toolbar", "Gabung", text);
    store.Save(kProgram, "keyboard", "keyboard", text);
    const AppSettings settings(store, kProgram);
    QCOMPARE(settings.Get(setting_keys::kShowTipsAtStartup), expected);
    QCOMPARE(settings.Get(setting_keys::kGabung), expected);
    QCOMPARE(settings.Get(setting_keys::kUseSystemKeyboard), expected);
  }

  // Flags are written in two forms: the tips and Gabung flags as "0"/"1", and the keyboard flag as
  // "False"/"True". Both forms read back correctly.
  void FlagsStoredInTheirForms() {
    MemorySettingsStore store;
    AppSettings settings(store, kProgram);
    settings.Set(setting_keys::kShowTipsAtStartup, false);
    settings.Set(setting_keys::kGabung, false);
    settings.Set(setting_keys::kUseSystemKeyboard, false);
    QCOMPARE(Text(store.Get(kProgram, "Options", "Show Tips at Startup", u"")), Text(u"0"));
    QCOMPARE(Text(store.Get(kProgram, "Toolbar", "Gabung", u"")), Text(u"0"));
    QCOMPARE(Text(store.Get(kProgram, "keyboard", "keyboard", u"")), Text(u"False"));
    QVERIFY(!settings.Get(setting_keys::kShowTipsAtStartup));
    QVERIFY(!settings.Get(setting_keys::kGabung));
    QVERIFY(!settings.Get(setting_keys::kUseSystemKeyboard));
    settings.Set(setting_keys::kShowTipsAtStartup, true);
    settings.Set(setting_keys::kGabung, true);
    settings.Set(setting_keys::kUseSystemKeyboard, true);
    QCOMPARE(Text(store.Get(kProgram, "Options", "Show Tips at Startup", u"")), Text(u"1"));
    QCOMPARE(Text(store.Get(kProgram, "Toolbar", "Gabung", u"")), Text(u"1"));
    QCOMPARE(Text(store.Get(kProgram, "keyboard", "keyboard", u"")), Text(u"True"));
  }

  // Set accepts whole or fractional twips, and Get returns std::optional<float>. Stored text is
  // the shortest decimal that reads back, so 3120 has no fraction and 0.1f is stored as "0.1".
  void GeometryRoundTrip() {
    MemorySettingsStore store;
    AppSettings settings(store, kProgram);
    settings.Set(setting_keys::kSplitter, 3120);
    settings.Set(setting_keys::kWidth, 9600.5f);
    settings.Set(setting_keys::kHeight, 7200);
    settings.Set(setting_keys::kTop, -45);
    settings.Set(setting_keys::kLeft, 1500.25f);
    settings.Set(setting_keys::kBookmarkLeft, 120);
    settings.Set(setting_keys::kBookmarkTop, 0.1f);
    QCOMPARE(settings.Get(setting_keys::kSplitter), std::optional<float>(3120));
    QCOMPARE(settings.Get(setting_keys::kWidth), std::optional<float>(9600.5f));
    QCOMPARE(settings.Get(setting_keys::kHeight), std::optional<float>(7200));
    QCOMPARE(settings.Get(setting_keys::kTop), std::optional<float>(-45));
    QCOMPARE(settings.Get(setting_keys::kLeft), std::optional<float>(1500.25f));
    QCOMPARE(settings.Get(setting_keys::kBookmarkLeft), std::optional<float>(120));
    QCOMPARE(settings.Get(setting_keys::kBookmarkTop), std::optional<float>(0.1f));
    // Each under its own section and key; frmMain's under "frmMain".
    QCOMPARE(Text(store.Get("frmMain", "Splitter", "Splitter", u"")), Text(u"3120"));
    QCOMPARE(Text(store.Get("frmMain", "Width", "Width", u"")), Text(u"9600.5"));
    QCOMPARE(Text(store.Get("frmMain", "Height", "Height", u"")), Text(u"7200"));
    QCOMPARE(Text(store.Get("frmMain", "Top", "Top", u"")), Text(u"-45"));
    QCOMPARE(Text(store.Get("frmMain", "Left", "Left", u"")), Text(u"1500.25"));
    // The bookmark window's positions go under the program's own application, in the sections
    // frmBookmarkLeft and frmBookmarkTop.
    QCOMPARE(Text(store.Get(kProgram, "frmBookmarkLeft", "Left", u"")), Text(u"120"));
    QCOMPARE(Text(store.Get(kProgram, "frmBookmarkTop", "Top", u"")), Text(u"0.1"));
  }

  // Top, Left and both bookmark positions accept any finite number, including zero and negatives.
  // Width and Height must be above zero. Splitter accepts zero but not negatives. For every key,
  // 1e30, inf, nan, letters and a decimal comma give no value.
  void TwipsRead_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<std::optional<float>>("position");  // Top, Left
    QTest::addColumn<std::optional<float>>("extent");    // Width, Height
    QTest::addColumn<std::optional<float>>("splitter");
    const std::optional<float> none;
    QTest::newRow("integer") << "4500" << std::optional<float>(4500) << std::optional<float>(4500)
                             << std::optional<float>(4500);
    QTest::newRow("decimal") << "12.5" << std::optional<float>(12.5f) << std::optional<float>(12.5f)
                             << std::optional<float>(12.5f);
    QTest::newRow("zero") << "0" << std::optional<float>(0) << none << std::optional<float>(0);
    QTest::newRow("negative") << "-300" << std::optional<float>(-300) << none << none;
    QTest::newRow("huge") << "1e30" << none << none << none;
    QTest::newRow("infinite") << "inf" << none << none << none;
    QTest::newRow("nan") << "nan" << none << none << none;
    QTest::newRow("letters") << "wide" << none << none << none;
    QTest::newRow("comma") << "12,5" << none << none << none;
  }

  void TwipsRead() {
    QFETCH(QString, stored);
    QFETCH(std::optional<float>, position);
    QFETCH(std::optional<float>, extent);
    QFETCH(std::optional<float>, splitter);
    const std::u16string text = stored.toStdU16String();
    MemorySettingsStore store;
    // Each main-window key uses its own name as both section and key under "frmMain".
    for (const char* key : {"Splitter", "Width", "Height", "Top", "Left"}) {
      store.Save("frmMain", key, key, text);
    }
    store.Save(kProgram, "frmBookmarkLeft", "Left", text);
    store.Save(kProgram, "frmBookmarkTop", "Top", text);
    const AppSettings settings(store, kProgram);
    QCOMPARE(settings.Get(setting_keys::kTop), position);
    QCOMPARE(settings.Get(setting_keys::kLeft), position);
    QCOMPARE(settings.Get(setting_keys::kBookmarkLeft), position);
    QCOMPARE(settings.Get(setting_keys::kBookmarkTop), position);
    QCOMPARE(settings.Get(setting_keys::kWidth), extent);
    QCOMPARE(settings.Get(setting_keys::kHeight), extent);
    QCOMPARE(settings.Get(setting_keys::kSplitter), splitter);
  }

  // Lengths read as non-negative 32-bit integers. -1, 2147483648 (one past the int32 maximum),
  // exponent text and letters give no value rather than a clamped one. Get reads the store each
  // time, so text planted behind AppSettings is seen at once. The second length is stored under
  // the lower-case key "sizemufrodat".
  void LengthsRoundTripAndGarbage() {
    MemorySettingsStore store;
    AppSettings settings(store, kProgram);
    settings.Set(setting_keys::kSize, 5080148);
    settings.Set(setting_keys::kSizeMufrodat, 0);
    QCOMPARE(Text(store.Get("frmMain", "Size", "Size", u"")), Text(u"5080148"));
    QCOMPARE(Text(store.Get("frmMain", "sizemufrodat", "sizemufrodat", u"")), Text(u"0"));
    QCOMPARE(settings.Get(setting_keys::kSize), std::optional<std::int32_t>(5080148));
    QCOMPARE(settings.Get(setting_keys::kSizeMufrodat), std::optional<std::int32_t>(0));
    for (const char16_t* garbage : {u"-1", u"2147483648", u"5e6", u"big"}) {
      store.Save("frmMain", "Size", "Size", garbage);
      QVERIFY(!settings.Get(setting_keys::kSize).has_value());
    }
  }

  // The file as a user might leave it after editing by hand.
  void HandEditedFileGivesDefaults() {
    // Written raw, so QSettings must parse the text itself: a list "19, 20", a quoted "255", an
    // empty value, an @Variant blob, a key with no '=', and raw non-ASCII bytes. Each unreadable
    // field takes its default, while the readable ones (the quoted 255, Arial, Gabung=0) still
    // apply.
    QFile file(dir_.path() + QStringLiteral("/Darvelo/edited.ini"));
    // mkpath creates the Darvelo folder whether or not an earlier test has already done so.
    QVERIFY(QDir().mkpath(dir_.path() + QStringLiteral("/Darvelo")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "[HurufArab]\nUkuranHurufArab=19, 20\nWarnaHurufArab=\"255\"\nJenisHurufArab=\n"
        "[HurufLatin]\nUkuranHurufLatin=@Variant(\\0\\0\\0\\x2)\nWarnaHurufLatin\n"
        "JenisHurufLatin=Arial\n[Latar]\nWarnaLatar=\xff\xfe\n"
        "[Toolbar]\nGabung=0\n");
    file.close();
    QtSettingsStore store;
    // The application name "edited" selects edited.ini, the file just written.
    const AppSettings settings(store, "edited");
    const DisplaySettings d = settings.ReadDisplaySettings();
    // QSettings reads "19, 20" as a list, which the store joins as "19,20". That is not an
    // integer, so the default size is used.
    QCOMPARE(d.ukuran_huruf_arab, std::int16_t{19});
    QCOMPARE(d.warna_huruf_arab, 255);  // QSettings unquotes the text
    QCOMPARE(Text(d.jenis_huruf_arab), QStringLiteral("Traditional Arabic"));
    QCOMPARE(d.ukuran_huruf_latin, std::int16_t{9});
    QCOMPARE(d.warna_huruf_latin, 16711680);
    QCOMPARE(Text(d.jenis_huruf_latin), QStringLiteral("Arial"));
    QCOMPARE(d.warna_latar, 15203326);
    QVERIFY(!settings.Get(setting_keys::kGabung));
    QVERIFY(settings.Get(setting_keys::kShowTipsAtStartup));
  }

 private:
  // Holds the configuration folder for the whole run; QTemporaryDir deletes it when the test
  // object is destroyed.
  QTemporaryDir dir_;
};

}  // namespace darvelo

QTEST_GUILESS_MAIN(darvelo::AppSettingsTest)
#include "app_settings_test.moc"
