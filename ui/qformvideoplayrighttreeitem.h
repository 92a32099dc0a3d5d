// One row of the live page's camera list: the camera's thumbnail, name and connection status,
// and a right-button menu with Play/Stop, Connect/Disconnect and Find Record.
//
// GUI thread only. The row knows its camera by DID and looks it up for every action; status
// and snapshot signals arrive from camera threads through queued connections.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "ckcamerainfoobj.h"
#include "jqp2p_api.h"
#include "qbrqcamera.h"

class QAction;
class QMenu;

namespace Ui {
class QFormVideoPlayRightTreeItem;
}

class QFormVideoPlayRightTreeItem : public QWidget {
    Q_OBJECT
public:
    QFormVideoPlayRightTreeItem(const CKCameraInfoObj& info, QWidget* parent = nullptr);
    ~QFormVideoPlayRightTreeItem() override;

    // The camera record the row was made from (the page reads the DID and the name).
    CKCameraInfoObj m_cameraInfo;

    QString GetDID() const { return m_strDID; }
    int UpdateTheConnectStatus();
    int ChangeTheDeviceStatusText(int nStatus);
    int UpdateTheMenuText();
    void ChangeThePlayMenuStatus(bool bPlaying);

    // ---- state the page and the tests read ----
    int GetConnectStatus() const { return m_nConnectStatus; }
    int GetVideoStatus() const { return m_nVideoStatus; }
    QString GetStatusText() const { return m_strStatusText; }
    QImage Thumbnail() const { return m_imageThumbnail; }
    QMenu* Menu() const { return m_pMenu; }
    QAction* PlayAction() const { return m_pActionPlay; }
    QAction* ConnectAction() const { return m_pActionConnect; }
    QAction* FindRecordAction() const { return m_pActionFindRecord; }

signals:
    void signal_btnPlayMenuClicked(bool bPlay, QString sDID, void* pUser);
    void siganl_btnConnectMenuClicked(bool bConnected, QString sDID);
    void signal_checkBoxChanged(bool bChecked);

public slots:
    void slot_menuActionTriggered(QAction* action);
    void slot_DeviceStatusChanged(QString sDID, int nStatus);
    void slot_SucceedSnapOnePicture(QString sDID, const QImage& snapImage);
    void slot_didTheVideoPlayStatusChanged(bool bPlaying, QString sDID);
    bool IsChecked() { return false; }
    void slot_checkBoxStateChanged(int) {}

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void InitData();
    void ConnectAllSlots();
    void InitUI();
    void LoadTheThumbnail();
    // The camera's name, shortened to the row's width.
    void ShowTheName();
    void OpenTheFileDialog(const QString& sDir);
    // The Play action's text and what a choice of it does (its data): stop when `offersStop`.
    void SetThePlayAction(bool offersStop);
    // The Connect action's text and what a choice of it does: disconnect when `offersDisconnect`.
    void SetTheConnectAction(bool offersDisconnect);

    Ui::QFormVideoPlayRightTreeItem* ui = nullptr;
    QImage m_imageThumbnail;
    QMenu* m_pMenu = nullptr;
    QAction* m_pActionPlay = nullptr;
    QAction* m_pActionFindRecord = nullptr;
    QAction* m_pActionConnect = nullptr;
    QString m_strStatusText;
    int m_nConnectStatus = JQP2P_STATUS_UNKNOWN;
    int m_nVideoStatus = BRQ_MEDIA_STATUS_STOPPED;
    QString m_strDID;
};
