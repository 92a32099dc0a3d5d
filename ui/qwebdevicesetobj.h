// The bridge object of the camera settings web page (published as "obj_webDeviceSet"): the page asks for a
// settings section by number and gets a box naming that section.
#pragma once

#include <QObject>

class QEvent;

class QWebDeviceSetObj : public QObject {
    Q_OBJECT
public:
    explicit QWebDeviceSetObj(QObject* parent = nullptr);

    void changeEvent(QEvent* e);
    void refreshTheUI();
    // The section's text for an index, empty for an index without section.
    static QString sectionText(int index);

public slots:
    void slot_gotoThePage(int index);
};
