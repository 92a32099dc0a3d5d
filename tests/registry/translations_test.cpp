// Every text the sources hand to tr() (and every text of a .ui form) has a finished
// translation in each of the ten languages, in one of the areas' .ts files.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "waitfor.h"

#include <gtest/gtest.h>

namespace {

// Identifies a message by all three fields, so the same source text in two contexts, or with two
// comments, needs two translations.
struct MessageKey {
    QString context;
    QString source;
    QString comment;
    // QMap treats two keys as equal when neither is less than the other, so a field left out here
    // would merge different messages into one entry.
    bool operator<(const MessageKey& o) const {
        if (context != o.context) return context < o.context;
        if (source != o.source) return source < o.source;
        return comment < o.comment;
    }
};

// One message as read from a .ts file: whether its translation counts as done.
using Messages = QMap<MessageKey, bool>;

// Child elements are allowed because a plural translation keeps its text in nested elements, which
// the reader's default mode reports as an error. Afterwards the reader stands on the closing tag
// of the element.
QString ReadElementText(QXmlStreamReader& xml) {
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

// Reads every <message> of a TS file; obsolete and vanished ones are left out.
bool ReadTs(const QString& path, Messages& out, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot open " + path;
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            // Stays in force for every following message until the next name element, since a
            // context states its name once, ahead of its messages.
            context = ReadElementText(xml);
        } else if (xml.name() == QLatin1String("message")) {
            MessageKey key{context, QString(), QString()};
            bool done = false;
            bool skip = false;
            // Each child is consumed up to its own closing tag, so the loop sees the closing
            // message tag and stops there. The atEnd check ends it on a truncated file.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement()) continue;
                if (xml.name() == QLatin1String("source")) {
                    key.source = ReadElementText(xml);
                } else if (xml.name() == QLatin1String("comment")) {
                    key.comment = ReadElementText(xml);
                } else if (xml.name() == QLatin1String("translation")) {
                    // Has to be read before the text: the attributes belong to the current start
                    // tag, and ReadElementText moves past it.
                    const QString type = xml.attributes().value("type").toString();
                    if (type == "obsolete" || type == "vanished") skip = true;
                    const QString text = ReadElementText(xml);
                    // Any type, such as "unfinished", means not done even when text is present; a
                    // blank translation is not done either.
                    done = type.isEmpty() && !text.trimmed().isEmpty();
                }
            }
            // One finished translation is enough: if one area has the text done and a later one
            // has it unfinished, false || true keeps it done, so the order of the areas does not
            // matter.
            if (!skip) out.insert(key, done || out.value(key, false));
        }
    }
    // Parse errors surface only after the loop, so messages read before the error are already in
    // out.
    if (xml.hasError()) {
        error = path + ": " + xml.errorString();
        return false;
    }
    return true;
}

// Base names of the .ts files, which must match the names on disk letter for letter.
const char* const kLanguages[] = {
    "language_cn",        "language_english",    "language_tradtionChinese", "language_french",  "language_korean",
    "language_janpanese", "language_portuguese", "language_german",          "language_russian", "language_spanish",
};

TEST(Translations, EveryTrTextIsTranslatedInAllTenLanguages) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString source = QStringLiteral(JQ_SOURCE_DIR);
    const QString scanned = tmp.path() + "/scanned.ts";
    QStringList args{"-silent", "-recursive", "-no-obsolete", "-locations", "none"};
    for (const char* folder : {"src/logic", "ui"}) {
        // Folders that do not exist are left off the command line.
        if (QDir(source + "/" + folder).exists()) args << source + "/" + folder;
    }
    args << "-ts" << scanned;
    QProcess lupdate;
    lupdate.start(QStringLiteral(JQ_LUPDATE), args);
    // Also fails when the tool cannot be started, because waitForFinished then returns false.
    ASSERT_TRUE(lupdate.waitForFinished(jqtest::Scaled(120000))) << "lupdate did not finish";
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    Messages wanted;
    QString error;
    if (QFile::exists(scanned)) {
        ASSERT_TRUE(ReadTs(scanned, wanted, error)) << error.toStdString();
    }

    const QStringList areas = QDir(source + "/res/Language").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList problems;
    for (const char* language : kLanguages) {
        // Fresh for each language but shared by its areas, so a text may be translated in any of
        // them.
        Messages have;
        for (const QString& area : areas) {
            const QString path = source + "/res/Language/" + area + "/" + language + ".ts";
            // Each area must supply a file for each language, even if its texts are translated
            // elsewhere.
            if (!QFile::exists(path)) {
                problems << QString("%1: no %2.ts").arg(area, language);
                continue;
            }
            if (!ReadTs(path, have, error)) problems << error;
        }
        // Only the keys of wanted matter; its flags describe the fresh scan, not the shipped
        // translations. A key absent from have is reported as missing, one present without a
        // finished translation as unfinished.
        for (auto it = wanted.constBegin(); it != wanted.constEnd(); ++it) {
            const MessageKey& key = it.key();
            if (!have.contains(key))
                problems << QString("%1: missing [%2] \"%3\"%4")
                                .arg(language, key.context, key.source,
                                     key.comment.isEmpty() ? QString() : " (" + key.comment + ")");
            else if (!have.value(key))
                problems << QString("%1: unfinished [%2] \"%3\"").arg(language, key.context, key.source);
        }
    }
    // Limits the output, not the verdict: with 350 problems the message gives the count 350 and
    // lists the first 200. The explicit int lets std::min accept whatever integer type size()
    // returns.
    const int shown = std::min<int>(problems.size(), 200);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problem(s):\n"
                                    << problems.mid(0, shown).join('\n').toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
