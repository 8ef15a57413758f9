#include "model/ZarnObject.h"

void ZarnObject::writeXML(xmlTextWriterPtr /*writer*/) const {}
