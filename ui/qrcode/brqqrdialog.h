// A dialog that shows one text as a QR code (a BRQQRWidget filling the dialog).
#pragma once

#include <QDialog>
#include <QString>

class BRQQRWidget;

class BRQQRDialog : public QDialog {
    Q_OBJECT
public:
    BRQQRDialog(QWidget* parent, QString text);

    BRQQRWidget* qrWidget() const { return m_pQRWidget; }

private:
    BRQQRWidget* m_pQRWidget = nullptr;
};
