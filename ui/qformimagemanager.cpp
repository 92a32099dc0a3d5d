/*
 * Builds the image page's form, deletes the form object with the page, and puts its texts into the
 * new language on a language change.
 */
#include "qformimagemanager.h"

#include "brqlogcategories.h"
#include "ui_qformimagemanager.h"

#include <QDebug>
#include <QEvent>

QFormImageManager::QFormImageManager(QWidget* parent) : QWidget(parent), ui(new Ui::QFormImageManager) {
    ui->setupUi(this);
}

QFormImageManager::~QFormImageManager() {
    try {
        qCDebug(lcUi) << "析构函数调用：--~QFormImageManager()";
        // Child widgets belong to the page; this frees just the form object.
        delete ui;
        ui = nullptr;
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

void QFormImageManager::refreshTheUI() {}

void QFormImageManager::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
