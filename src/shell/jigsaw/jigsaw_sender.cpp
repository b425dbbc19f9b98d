/*
 * Sends a student's moved pieces from an object that survives scene loads. `HandleData` creates
 * it, and adding the sender starts the routine.
 */
#include "shell/jigsaw/jigsaw_sender.h"

#include "core/data_holder.h"
#include "core/director.h"
#include "session/failed_request.h"
#include "session/server_requester.h"
#include "shell/jigsaw/jigsaw_piece.h"

namespace tarovin {

void JigsawDataHandler::HandleData() {
  if (!Director().IsStudent()) return;
  Object& carrier = NewObject("DataSender");
  carrier.KeepThroughLoads();
  carrier.Add<JigsawDataSender>();
}

Routine JigsawDataSender::UpdateJigsawData() {
  std::vector<DTOPieceContent> moved;
  // The records are copied before the wait, since the pieces may go with their scene meanwhile. If
  // nothing has moved, an empty list is sent.
  for (const auto& piece : FindAll<JigsawPieceDataHolder>()) {
    if (piece->HasChanged) moved.push_back(piece->Data);
  }

  std::string message;
  co_await Owner().Add<ServerRequester>().PutPuzzle(MapDataHolder::Instance()->CurrentAreaId(),
                                                    moved, Into(message));
  Owner().Destroy();
  if (!message.empty()) ShowFailedRequest();
}

}  // namespace tarovin
