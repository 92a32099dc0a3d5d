// Home page and web settings pages in QtWebKit (offscreen): the bridge is published once our page
// has loaded, each tile emits its index, nothing outside the program's resources is loaded,
// navigated to or given the bridge, and the pages' scripts reach every slot of their bridges.
#include "qwebdeviceset.h"
#include "qwebdevicesetobj.h"
#include "qwebhomepage.h"
#include "qwebhomepageobj.h"
#include "qwebsystemset.h"
#include "qwebsystemsetobj.h"

#include "qkcameramanager.h"
#include "uitest.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Waits for the next end of a load of the view's main frame.
bool waitLoaded(QWebView& view, QSignalSpy& spy, int count = 1) {
    // The count is a total since the spy was made, not a number of new loads, so a caller that has
    // already seen one load passes 2 to wait for the next. loadFinished is also sent for a load
    // that failed, so a true result says that a load ended, and the callers check the address and
    // the script objects afterwards.
    return jqtest::WaitFor([&] { return spy.count() >= count; }, 60000);
}

QString eval(QWebView& view, const char* script) {
    // The result is turned into text, and a script that yields undefined or throws comes back as
    // an empty string. That is why the callers ask for typeof, which answers with the word
    // "undefined" and can be told apart from a failed script.
    return view.page()->mainFrame()->evaluateJavaScript(QString::fromLatin1(script)).toString();
}

// A failed ASSERT returns from this helper but not from the test that called it, so the checks
// after a call have to notice a missing click themselves.
void clickElement(QWebView& view, const char* selector) {
    const QWebElement e = view.page()->mainFrame()->findFirstElement(QString::fromLatin1(selector));
    ASSERT_FALSE(e.isNull()) << selector;
    // The geometry is relative to the frame while the click is relative to the widget. The two
    // agree as long as the page is not scrolled and the element's centre lies inside the view.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, e.geometry().center());
}

// The spy is declared after the view, so it is destroyed first, while the frame it watches still
// exists.
struct HomePage {
    std::unique_ptr<QWebHomePage> view;
    std::unique_ptr<QSignalSpy> loaded;
    explicit HomePage(int languageType) {
        // The language type sits in the shared manager and has to be set before the view is built,
        // because the first page is chosen from it. It is not put back, so a test that depends on
        // it sets its own value.
        QKCameraManager::GetInstance()->m_nAppLanguageType = languageType;
        view = std::make_unique<QWebHomePage>(nullptr);
        // Counting starts here, so a count of 1 stands for the first load that ends after the
        // constructor returns.
        loaded = std::make_unique<QSignalSpy>(view->page()->mainFrame(), &QWebFrame::loadFinished);
        view->resize(1000, 680);
        view->show();
    }
};

}  // namespace

TEST(HomePage, PublishesTheBridgeOnceLoadedAndEachTileEmitsItsIndex) {
    HomePage h(1);
    ASSERT_TRUE(waitLoaded(*h.view, *h.loaded));
    EXPECT_EQ(h.view->url(), QUrl(QStringLiteral("qrc:/html/web_home_en.html")));
    EXPECT_EQ(eval(*h.view, "typeof obj_webHomePage"), QStringLiteral("object"));
    EXPECT_EQ(eval(*h.view, "document.getElementById('urtitle').textContent"), QStringLiteral("System settings"));

    QSignalSpy clicked(h.view.get(), &QWebHomePage::signal_webHomePageButtonClicked);
    uitest::ModalAutoCloser closer;  // an alert would mean the call failed
    const struct {
        const char* tile;
        int index;
    } tiles[] = {{"#upright", 2}, {"#downleft", 0}, {"#downmid", 1}, {"#downright", 3}};
    for (const auto& t : tiles) {
        clicked.clear();
        clickElement(*h.view, t.tile);
        // The count is asserted before the argument is read, since at(0) on an empty spy would end
        // the whole run instead of failing this one test.
        ASSERT_EQ(clicked.count(), 1) << t.tile;
        EXPECT_EQ(clicked.at(0).at(0).toInt(), t.index) << t.tile;
    }
    clicked.clear();
    clickElement(*h.view, "#upleft");  // the logo tile does nothing
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(closer.seen().isEmpty());
}

TEST(HomePage, LanguageTypeChoosesThePageAndAChangeReloadsIt) {
    HomePage h(0);
    ASSERT_TRUE(waitLoaded(*h.view, *h.loaded));
    EXPECT_EQ(h.view->url(), QUrl(QStringLiteral("qrc:/html/web_home_cn.html")));
    EXPECT_EQ(eval(*h.view, "document.getElementById('dltitle').textContent"), QString::fromUtf8("设备库"));

    // The values 7 and -3 belong to no listed language and are mixed with 1 and 0 to show that the
    // view still loads a page for them. The expected address comes from pageForLanguage itself, so
    // the loop proves that the view follows that function, while the literal addresses before and
    // after the loop pin what the function returns.
    for (int type : {7, 1, -3, 0}) {
        QKCameraManager::GetInstance()->m_nAppLanguageType = type;
        // Taken before the event is sent, so that the load which is waited for belongs to this
        // change: with one load seen so far, the wait ends at two.
        const int before = h.loaded->count();
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(h.view.get(), &change);
        ASSERT_TRUE(waitLoaded(*h.view, *h.loaded, before + 1)) << type;
        EXPECT_EQ(h.view->url(), QUrl(QWebHomePage::pageForLanguage(type))) << type;
        // A load replaces the page's script objects, so the bridge has to be published again after
        // a reload and not just after the first load.
        EXPECT_EQ(eval(*h.view, "typeof obj_webHomePage"), QStringLiteral("object"));
    }
    EXPECT_EQ(QWebHomePage::pageForLanguage(5), QStringLiteral("qrc:/html/web_home_en.html"));
}

TEST(HomePage, ForeignPagesGetNoBridgeAndCannotBeReached) {
    HomePage h(1);
    ASSERT_TRUE(waitLoaded(*h.view, *h.loaded));
    EXPECT_FALSE(h.view->settings()->testAttribute(QWebSettings::PluginsEnabled));
    EXPECT_FALSE(h.view->acceptDrops());

    // Navigation away from the program's resources is refused: the page stays.
    QTcpServer server;
    // No port is given, so the system picks a free one, and the addresses below are built from
    // serverPort().
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // Both the picture and the script point at the local server, so fetching either would show up
    // there as a connection. One arg() call fills both places, because it replaces every
    // occurrence of %1.
    const QString html = QStringLiteral(
                             "<html><body><img src=\"http://127.0.0.1:%1/x.png\"/>"
                             "<script src=\"http://127.0.0.1:%1/x.js\"></script></body></html>")
                             .arg(server.serverPort());
    const QUrl own = h.view->url();
    const QString local = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    // The attempts cover a file, a network address, a data address, a script that moves the page,
    // and foreign content set under a network address. They capture the locals by reference and
    // therefore have to run inside this test.
    const std::vector<std::function<void()>> attempts = {
        [&] { h.view->load(QUrl(QStringLiteral("file:///etc/hostname"))); },
        [&] { h.view->load(QUrl(local)); },
        [&] { h.view->load(QUrl(QStringLiteral("data:text/html,<p>x</p>"))); },
        [&] { eval(*h.view, "window.location.href = 'about:blank'"); },
        [&] { h.view->setHtml(html, QUrl(local)); },
    };
    for (size_t i = 0; i < attempts.size(); ++i) {
        attempts[i]();
        // Our own page loaded afterwards proves the refused one left nothing behind.
        const int before = h.loaded->count();
        h.view->load(own);
        ASSERT_TRUE(waitLoaded(*h.view, *h.loaded, before + 1)) << i;
        EXPECT_EQ(h.view->url(), own) << i;
        EXPECT_EQ(eval(*h.view, "typeof obj_webHomePage"), QStringLiteral("object")) << i;
    }

    // A resource page that is not one of ours gets no bridge; no request leaves for the network.
    int before = h.loaded->count();
    // The qrc base address lets this content load, which the address check confirms, so the
    // missing object below comes from the page not being one of ours and not from a refused load.
    h.view->setHtml(html, QUrl(QStringLiteral("qrc:/html/not_ours.html")));
    ASSERT_TRUE(waitLoaded(*h.view, *h.loaded, before + 1));
    EXPECT_EQ(h.view->url(), QUrl(QStringLiteral("qrc:/html/not_ours.html")));
    EXPECT_EQ(eval(*h.view, "typeof obj_webHomePage"), QStringLiteral("undefined"));
    // Nor under our own address.
    before = h.loaded->count();
    h.view->setHtml(html, own);
    ASSERT_TRUE(waitLoaded(*h.view, *h.loaded, before + 1));
    // Nothing takes connections off the server, so one made by any of the attempts above would
    // still be queued here. One check at the end covers them all.
    EXPECT_FALSE(server.hasPendingConnections());
}

TEST(HomePage, BridgeSlots) {
    // The bridge is used without a page or a parent, so its slots are tested apart from the script
    // engine.
    QWebHomePageObj bridge(nullptr);
    EXPECT_EQ(bridge.openVLC(QStringLiteral("rtmp://x/vod/a.mp4")), QStringLiteral("rtmp://x/vod/a.mp4"));
    EXPECT_EQ(bridge.openVLC(QString()), QString());

    QSignalSpy shown(&bridge, &QWebHomePageObj::signal_showInfo);
    // The slot shows a modal box. The closer answers it with OK and records its title and text,
    // which lets the call return and the test go on.
    uitest::ModalAutoCloser closer(QStringLiteral("OK"));
    bridge.slot_GetUserInfo(QString(), QString());
    ASSERT_EQ(closer.seen().size(), 1);
    EXPECT_EQ(closer.seen().at(0).title, QStringLiteral("Tips"));
    // Empty values keep their labels, so the box has the same three lines with or without data.
    EXPECT_EQ(closer.seen().at(0).text, QStringLiteral("Get Info succeed! \n username:\n password:"));
    EXPECT_EQ(shown.count(), 1);
    bridge.slot_GetUserInfo(QStringLiteral("<b>u</b>"), QStringLiteral("p"));
    ASSERT_EQ(closer.seen().size(), 2);
    // The markup reaches the box text unchanged, neither escaped nor removed.
    EXPECT_EQ(closer.seen().at(1).text, QStringLiteral("Get Info succeed! \n username:<b>u</b>\n password:p"));
    EXPECT_EQ(shown.count(), 2);
}

TEST(WebSettingsPages, PageCallsTheBridgeAndOnlyKnownSectionsAnswer) {
    uitest::ModalAutoCloser closer(QStringLiteral("OK"));
    QWebSystemSet system(nullptr);
    QSignalSpy systemLoaded(system.page()->mainFrame(), &QWebFrame::loadFinished);
    system.resize(800, 500);
    system.show();
    ASSERT_TRUE(waitLoaded(system, systemLoaded));
    EXPECT_EQ(eval(system, "typeof obj_webSystemSet"), QStringLiteral("object"));
    EXPECT_FALSE(system.settings()->testAttribute(QWebSettings::PluginsEnabled));
    // The list counts from 1 and the bridge from 0: the second entry asks for section 1, and the
    // ninth entry of the device page below asks for section 8.
    clickElement(system, "li:nth-child(2)");
    ASSERT_EQ(closer.seen().size(), 1);
    EXPECT_EQ(closer.seen().at(0).title, QStringLiteral("Tips"));
    EXPECT_EQ(closer.seen().at(0).text, QStringLiteral("go to Record Setting page"));

    QWebDeviceSet device(nullptr);
    QSignalSpy deviceLoaded(device.page()->mainFrame(), &QWebFrame::loadFinished);
    device.resize(800, 560);
    device.show();
    ASSERT_TRUE(waitLoaded(device, deviceLoaded));
    EXPECT_EQ(eval(device, "typeof obj_webDeviceSet"), QStringLiteral("object"));
    // The device page gets its own bridge and not the one of the system page, although both views
    // are alive at this point.
    EXPECT_EQ(eval(device, "typeof obj_webSystemSet"), QStringLiteral("undefined"));
    clickElement(device, "li:nth-child(9)");
    ASSERT_EQ(closer.seen().size(), 2);
    EXPECT_EQ(closer.seen().at(1).text, QStringLiteral("go to Device Maintenance page"));

    closer.clear();
    // These values lie just outside the sections: the system page has 0 to 3 and the device page 0
    // to 8, so -1, 4 and 9 must bring up no box.
    system.bridge()->slot_gotoThePage(-1);
    system.bridge()->slot_gotoThePage(4);
    device.bridge()->slot_gotoThePage(9);
    EXPECT_TRUE(closer.seen().isEmpty());
    device.bridge()->slot_gotoThePage(0);
    ASSERT_EQ(closer.seen().size(), 1);
    EXPECT_EQ(closer.seen().at(0).text, QStringLiteral("go to Edit Device page"));
    EXPECT_EQ(QWebSystemSetObj::sectionText(3), QStringLiteral("go to About Soft page"));
    EXPECT_EQ(QWebDeviceSetObj::sectionText(5), QStringLiteral("go to Alarm Area info page"));
}

// Every slot the pages' scripts can reach, called by the page's own script with valid arguments:
// what a slot loses there is reported by the leak check at exit, which leaves out only the blocks
// the engine's own code allocates (tests/support/webengineleaks.cpp).
TEST(WebPages, ScriptsCallEveryBridgeSlot) {
    uitest::ModalAutoCloser closer(QStringLiteral("OK"));
    HomePage home(1);
    ASSERT_TRUE(waitLoaded(*home.view, *home.loaded));
    QWebSystemSet system(nullptr);
    QSignalSpy systemLoaded(system.page()->mainFrame(), &QWebFrame::loadFinished);
    system.show();
    ASSERT_TRUE(waitLoaded(system, systemLoaded));
    QWebDeviceSet device(nullptr);
    QSignalSpy deviceLoaded(device.page()->mainFrame(), &QWebFrame::loadFinished);
    device.show();
    ASSERT_TRUE(waitLoaded(device, deviceLoaded));
    closer.clear();

    struct Call {
        const char* slot;
        const char* args;    // as the page's script writes them
        const char* result;  // what the script gets back
        const char* box;     // the text of the box the slot shows, if any
    };
    // One entry for each page ties the view, the script name of its bridge, the bridge's meta
    // object and the calls to make. A slot added to a bridge also needs a row here, or the
    // completeness check below fails.
    const struct {
        QWebView* view;
        const char* object;
        const QMetaObject* bridge;
        std::vector<Call> calls;
    } pages[] = {
        {home.view.get(),
         "obj_webHomePage",
         &QWebHomePageObj::staticMetaObject,
         {{"openVLC", "'rtmp://x/vod/a.mp4'", "rtmp://x/vod/a.mp4", nullptr},
          {"slot_GetUserInfo", "'u', 'p'", "undefined", "Get Info succeed! \n username:u\n password:p"},
          {"slot_showInfo", "", "undefined", nullptr},
          {"slot_gotoDeviceLibrayPage", "", "undefined", nullptr},
          {"slot_gotoVideoLibrayPage", "", "undefined", nullptr},
          {"slot_gotoSystemSettingPage", "", "undefined", nullptr},
          {"slot_gotoMessagePage", "", "undefined", nullptr}}},
        {&system,
         "obj_webSystemSet",
         &QWebSystemSetObj::staticMetaObject,
         {{"slot_gotoThePage", "1", "undefined", "go to Record Setting page"}}},
        {&device,
         "obj_webDeviceSet",
         &QWebDeviceSetObj::staticMetaObject,
         {{"slot_gotoThePage", "8", "undefined", "go to Device Maintenance page"}}},
    };
    for (const auto& page : pages) {
        // The table names every method of the bridge a script can call: all but signals and private ones.
        for (int i = page.bridge->methodOffset(); i < page.bridge->methodCount(); ++i) {
            // Counting from methodOffset() leaves out what the base class declares, such as
            // QObject's deleteLater, so the table lists just the bridge's own methods.
            const QMetaMethod m = page.bridge->method(i);
            if (m.methodType() == QMetaMethod::Signal || m.access() == QMetaMethod::Private) continue;
            EXPECT_TRUE(
                std::any_of(page.calls.begin(), page.calls.end(), [&m](const Call& c) { return m.name() == c.slot; }))
                << page.object << "." << m.methodSignature().constData();
        }
        for (const Call& c : page.calls) {
            SCOPED_TRACE(std::string(page.object) + "." + c.slot);
            closer.clear();
            // String() turns a slot without a result into the word "undefined", which differs from
            // the empty text of a call that threw. For the system page the script reads
            // String(obj_webSystemSet.slot_gotoThePage(1)).
            const QString script = QStringLiteral("String(%1.%2(%3))")
                                       .arg(QLatin1String(page.object), QLatin1String(c.slot), QLatin1String(c.args));
            // A call that fails throws, and the script gets nothing back.
            EXPECT_EQ(page.view->page()->mainFrame()->evaluateJavaScript(script).toString(), QLatin1String(c.result));
            // The number of boxes is checked for slots without a box as well, so an unexpected
            // message fails the test too.
            ASSERT_EQ(closer.seen().size(), c.box != nullptr ? 1 : 0);
            if (c.box != nullptr) {
                EXPECT_EQ(closer.seen().at(0).text, QLatin1String(c.box));
            }
        }
    }
}
