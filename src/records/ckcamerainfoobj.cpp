#include "ckcamerainfoobj.h"

#include <QDebug>

CKCameraInfoObj::~CKCameraInfoObj() {
    qDebug() << "析构函数调用：--~CKCameraInfoObj()";
}
