#pragma once

#include "core/app/Globals.h"
#include "core/codeplug/Codeplug.h"

#include <type_traits>

// Puts a value into the current document's function settings or message as a data file or a
// radio may hold it, outside the edit history, as tests prepare a codeplug.
template <class Value>
void SetFun(Value TFun::*field, std::type_identity_t<Value> value)
{
    TFun fun = Document->fun();
    fun.*field = value;
    Document->setFun(fun);
}

template <class Value>
void SetMessage(Value TEnMsg::*line, std::type_identity_t<Value> value)
{
    TEnMsg message = Document->message();
    message.*line = value;
    Document->setMessage(message);
}
