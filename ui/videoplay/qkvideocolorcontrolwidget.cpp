/*
 * Puts two slider rows into the drop-down of a combo box and turns a slider's release into camera
 * signals. A release travels from the row through slot_slideReleasedForValue, which sends one
 * general signal with the index and then the one for brightness or contrast. The setters go the
 * other way, straight to the row, and none of these signals follows from them. InitData has to run
 * before InitUI, which builds the list only while m_pListWidget is null.
 */
#include "qkvideocolorcontrolwidget.h"

#include "ui_qkvideocolorcontrolwidget.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QListWidget>

#include "brqlogcategories.h"
#include "qkcomboxcaption.h"
#include "qkvideocolorcomboxitem.h"

QKVideoColorControlWidget::QKVideoColorControlWidget(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::QKVideoColorControlWidget),
      m_pLabelCaption(nullptr),
      m_pListWidget(nullptr),
      m_pBrightnessItem(nullptr),
      m_pContrastItem(nullptr) {
    try {
        ui->setupUi(this);
        InitData();
        InitUI();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QKVideoColorControlWidget::~QKVideoColorControlWidget() {
    delete ui;
}

void QKVideoColorControlWidget::InitData() {
    // Run after InitUI, this would lose the pointers to the living rows, and the next InitUI would
    // build a second list.
    m_pLabelCaption = nullptr;
    m_pListWidget = nullptr;
    m_pBrightnessItem = nullptr;
    m_pContrastItem = nullptr;
}

void QKVideoColorControlWidget::InitUI() {
    if (m_pListWidget != nullptr) return;

    m_pListWidget = new QListWidget(nullptr);
    // Made without a parent, the list starts 640 pixels wide; the rows must follow the
    // drop-down's real width, or their right-hand parts lie outside it.
    m_pListWidget->setResizeMode(QListView::Adjust);
    // The view keeps the model it already shows: the model first, then the view.
    ui->comboBox_VideoColorG->setModel(m_pListWidget->model());
    // The combo box takes ownership of the view, so the list made without a parent is deleted
    // along with it and the destructor need not touch it.
    ui->comboBox_VideoColorG->setView(m_pListWidget);
    ui->comboBox_VideoColorG->setEditable(false);
    ui->comboBox_VideoColorG->setStyleSheet(
        "QComboBox QAbstractItemView::item { min-height: 70px; min-width: 190px; max-width: 190px; }");

    m_pLabelCaption = new QLabel(ui->widget_combox_bg);
    m_pLabelCaption->setObjectName("LabelSelectColorComboxText");
    m_pLabelCaption->setTextFormat(Qt::PlainText);
    m_pLabelCaption->setText(tr("Color Ajust"));
    m_pLabelCaption->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QKComboxCaption::Attach(m_pLabelCaption, ui->comboBox_VideoColorG);

    m_pBrightnessItem = AddRow(0, tr("Brightness:"));
    m_pContrastItem = AddRow(1, tr("Contrast:"));
}

// The index is the row's identity in slot_slideReleasedForValue: 0 must stay brightness and 1
// contrast, whatever the title says.
QKVideoColorComboxItem* QKVideoColorControlWidget::AddRow(int nIndex, const QString& sTitle) {
    auto* item = new QKVideoColorComboxItem(nIndex, nullptr);
    item->SetTheTitle(sTitle);
    item->SetTheSliderRange(0, 255);
    connect(item, &QKVideoColorComboxItem::signal_sliderReleasedForValue, this,
            &QKVideoColorControlWidget::slot_slideReleasedForValue);
    // Given the list as parent, the item appends itself, so it already has its place when
    // setItemWidget needs it. The list then owns the row widget too.
    auto* listItem = new QListWidgetItem(m_pListWidget, 0);
    m_pListWidget->setItemWidget(listItem, item);
    return item;
}

// Returns false while the row does not exist. A value outside the range is bounded by the slider:
// with 0 to 255, a call with 300 shows 255 and still returns true.
bool QKVideoColorControlWidget::SetTheBrightnessValue(int nValue) {
    if (m_pBrightnessItem == nullptr) return false;
    m_pBrightnessItem->SetTheSliderValue(nValue);
    return true;
}

bool QKVideoColorControlWidget::SetTheContrastValue(int nValue) {
    if (m_pContrastItem == nullptr) return false;
    m_pContrastItem->SetTheSliderValue(nValue);
    return true;
}

bool QKVideoColorControlWidget::SetTheBrightnessValueRange(int nMin, int nMax) {
    if (m_pBrightnessItem == nullptr) return false;
    // A narrower range can move the slider: at value 200, a new range of 0 to 100 pulls it to 100,
    // and the row's label follows.
    m_pBrightnessItem->SetTheSliderRange(nMin, nMax);
    return true;
}

bool QKVideoColorControlWidget::SetTheContrastValueRange(int nMin, int nMax) {
    if (m_pContrastItem == nullptr) return false;
    m_pContrastItem->SetTheSliderRange(nMin, nMax);
    return true;
}

void QKVideoColorControlWidget::slot_slideReleasedForValue(int nIndex, int nValue) {
    // The order of the arguments turns round here: index and value come in, value and index go
    // out. Both are int, so the compiler does not notice a mix-up. Contrast released at 128
    // arrives as (1, 128) and leaves as (128, 1), followed by signal_cameraContrastChanged(128).
    emit signal_slideValueChanged(nValue, nIndex);
    QString sText;
    if (nIndex == 1) {
        sText = tr("Contrast change:%1").arg(nValue);
        emit signal_cameraContrastChanged(nValue);
    } else if (nIndex == 0) {
        sText = tr("Brightness change:%1").arg(nValue);
        emit signal_cameraBrightnessChanged(nValue);
    }
    qCDebug(lcUi) << sText;
}

void QKVideoColorControlWidget::refreshTheUI() {
    // These texts are set in code, so the form's retranslateUi does not cover them. The source
    // strings must stay the same as in InitUI, or the translation lookup would differ between the
    // two.
    if (m_pLabelCaption != nullptr) m_pLabelCaption->setText(tr("Color Ajust"));
    if (m_pBrightnessItem != nullptr) m_pBrightnessItem->SetTheTitle(tr("Brightness:"));
    if (m_pContrastItem != nullptr) m_pContrastItem->SetTheTitle(tr("Contrast:"));
}

void QKVideoColorControlWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        refreshTheUI();
    }
}
