// A strip of nine flat buttons that the single-camera player window lays over its picture. Each
// button reports its fixed index through one signal; the host writes the button texts.
// GUI thread only.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QPushButton;

namespace Ui {
class QFormPlayerWndMenu;
}

class QFormPlayerWndMenu : public QWidget {
    Q_OBJECT
public:
    // Button indexes, left to right.
    enum Button : int {
        kPlayStop = 0,
        kSnap = 1,
        kRecord = 2,
        kAudio = 3,
        kTalk = 4,
        kInfrared = 5,
        kVFlip = 6,
        kHFlip = 7,
        kResolution = 8,
        kButtonCount = 9,
    };

    explicit QFormPlayerWndMenu(QWidget* parent = nullptr);
    ~QFormPlayerWndMenu() override;

    void initData();
    void initUI();
    void ConnectAllSlots();
    void refreshTheUI();
    void ClearAllResource();

    // Sets the text of button 0..8; any other index changes nothing. Always 0.
    int SetButtonText(int index, const QString& text);
    // The bar has no button pictures: changes nothing. Always 0.
    int SetButtonImage(int index, const QImage& image);

    Ui::QFormPlayerWndMenu* form() const { return ui; }

signals:
    void siganl_buttonClicked(int index);

public slots:
    void slot_btnPlayStopClicked();
    void slot_btnSnapClicked();
    void slot_btnRecordClicked();
    void slot_btnAudioClicked();
    void slot_btnTalkClicked();
    void slot_btnInfrateClicked();
    void slot_btnVFlipClicked();
    void slot_btnHFlipClicked();
    void slot_btnResutionClicked();

protected:
    void changeEvent(QEvent* e) override;

private:
    QPushButton* ButtonAt(int index) const;

    Ui::QFormPlayerWndMenu* ui = nullptr;
};
